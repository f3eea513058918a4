/*
 * Plays sounds on the device's numbered channels and keeps a volume and an optional fade for each.
 * `step` moves the fades along by the engine's clock.
 */
#include "engine/Audio.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

std::size_t indexOf(int channel) {
    if (channel < 1 || channel > Audio::channelCount)
        throw Error(fmt::format("There is no audio channel {}", channel));
    return channel - 1;
}

} // namespace

std::optional<int> Audio::play(const SoundPtr& sound, PlayOptions options) {
    const int last = options.channel.value_or(channelCount);
    // A given channel is both first and last, so only that one is tried. Otherwise, with 4
    // reserved, the search runs from 5 to 32.
    for (int channel = options.channel.value_or(reserved_ + 1); sound && channel <= last; ++channel) {
        if (isPlaying(channel))
            continue;
        device_.play(channel, sound, options.isLooping);
        started.emit(*sound);
        return channel;
    }
    return std::nullopt;
}

void Audio::stop(int channel) {
    channels_[indexOf(channel)].fade.reset();
    device_.stop(channel);
}

bool Audio::isPlaying(int channel) const {
    // Called only to throw for a number out of range.
    indexOf(channel);
    return device_.isPlaying(channel);
}

float Audio::volume(int channel) const {
    return channels_[indexOf(channel)].volume;
}

void Audio::setVolume(int channel, float volume) {
    // Replaces the whole entry, which drops a running fade.
    channels_[indexOf(channel)] = {.volume = volume};
    device_.setVolume(channel, volume);
}

void Audio::fade(int channel, float volume, Millis time) {
    Channel& faded = channels_[indexOf(channel)];
    faded.fade = Fade{.from = faded.volume, .to = volume, .start = engine_.now(), .time = time};
}

void Audio::fadeOut(int channel, Millis time) {
    fade(channel, 0, time);
    channels_[indexOf(channel)].fade->stopsAtEnd = true;
}

void Audio::step() {
    for (int number = 1; number <= channelCount; ++number) {
        Channel& channel = channels_[number - 1];
        if (!channel.fade)
            continue;
        // A copy, because `setVolume` clears the original.
        const Fade fade = *channel.fade;
        if (hasCome(fade.start + fade.time, engine_.now())) {
            setVolume(number, fade.to);
            if (fade.stopsAtEnd)
                stop(number);
            continue;
        }
        const auto share = static_cast<float>((engine_.now() - fade.start) / fade.time);
        // From 1 to 0 over 1000 ms, 250 ms give 0.75. The volume is set directly, as `setVolume`
        // would end the fade.
        channel.volume = std::lerp(fade.from, fade.to, share);
        device_.setVolume(number, channel.volume);
    }
}

} // namespace kipzo
