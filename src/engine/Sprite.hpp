#pragma once

#include "engine/Image.hpp"

namespace kipzo {

struct Sequence {
    std::string name;
    /// Evenly spaced over one pass; never empty.
    std::vector<Frame> frames;
    Millis time{};
    /// Passes before it rests on its last frame; 0 is without end.
    int loopCount = 0;
};

using Sequences = std::shared_ptr<const std::vector<Sequence>>;

/// A frame animation. It stands on the first frame of its first sequence until it is played, and then follows
/// the engine's clock, which no pause of timers or transitions stops.
class Sprite : public Image {
public:
    Sprite(Engine& engine, Sequences sequences);

    /// Stops on the first frame of that sequence. Throws for a name that it does not have.
    void setSequence(std::string_view sequenceName);
    void play();
    void pause();
    bool isPlaying() const;

    /// From 0, within the sequence.
    std::size_t frameIndex() const;
    const Sequence& sequence() const { return *sequence_; }
    const Frame& frame() const override { return sequence_->frames[frameIndex()]; }

private:
    double passesPlayed() const;

    Sequences sequences_;
    const Sequence* sequence_;
    Millis played_{};
    std::optional<Millis> playingSince_;
};

} // namespace kipzo
