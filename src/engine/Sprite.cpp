/*
 * Works out the frame from elapsed clock time instead of counting frames. played_ sums the
 * finished stretches of playing and playingSince_ marks the start of the running one; passesPlayed
 * joins the two.
 */
#include "engine/Sprite.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

const Sequence& firstOf(const Sequences& sequences) {
    if (!sequences || sequences->empty() ||
        std::ranges::any_of(*sequences, [](const Sequence& sequence) { return sequence.frames.empty(); }))
        throw Error("A frame animation has no frames");
    return sequences->front();
}

} // namespace

// firstOf runs before the base is built, so an empty list throws before its front is used.
Sprite::Sprite(Engine& engine, Sequences sequences)
    : Image(engine, firstOf(sequences).frames.front()), sequences_(std::move(sequences)),
      sequence_(&sequences_->front()) {}

void Sprite::setSequence(std::string_view sequenceName) {
    const auto found = std::ranges::find(*sequences_, sequenceName, &Sequence::name);
    if (found == sequences_->end())
        throw Error(fmt::format("Unknown sequence {}", sequenceName));
    sequence_ = &*found;
    played_ = {};
    playingSince_.reset();
}

void Sprite::play() {
    // playingSince_ stays set after the last pass, so playing again does nothing until setSequence
    // rewinds.
    if (!playingSince_)
        playingSince_ = engine().now();
}

void Sprite::pause() {
    if (playingSince_)
        played_ += engine().now() - *std::exchange(playingSince_, std::nullopt);
}

bool Sprite::isPlaying() const {
    return playingSince_ && (sequence_->loopCount <= 0 || passesPlayed() < sequence_->loopCount);
}

std::size_t Sprite::frameIndex() const {
    const std::size_t count = sequence_->frames.size();
    const double passes = passesPlayed();
    if (sequence_->loopCount > 0 && passes >= sequence_->loopCount)
        return count - 1;
    // With 4 frames, 2.6 passes leave 0.6, and 0.6 * 4 = 2.4 shows frame 2.
    return std::min(static_cast<std::size_t>((passes - std::floor(passes)) * count), count - 1);
}

double Sprite::passesPlayed() const {
    const Millis played = played_ + (playingSince_ ? engine().now() - *playingSince_ : 0ms);
    // A time of zero counts as 1 ms, which keeps the division finite.
    return (played + Millis{1e-4}) / std::max(sequence_->time, Millis{1});
}

} // namespace kipzo
