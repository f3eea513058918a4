#pragma once

#include "engine/Signal.hpp"
#include "engine/Time.hpp"

#include <array>
#include <optional>
#include <string>

namespace kipzo {

/// A loaded effect or an open stream.
class Sound {
public:
    explicit Sound(std::string resource) : file(std::move(resource)) {}
    virtual ~Sound() = default;

    /// A stream that was stopped goes on from that place when it is played again, unless it is rewound.
    virtual void rewind() {}

    const std::string file;
};

using SoundPtr = std::shared_ptr<Sound>;

/// What a platform does for sound. Channels count from 1; one stream plays at a time.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Both give null for a resource that cannot be loaded.
    virtual SoundPtr loadSound(const std::string& file) = 0;
    virtual SoundPtr loadStream(const std::string& file) = 0;

    virtual void play(int channel, const SoundPtr& sound, bool isLooping) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void setVolume(int channel, float volume) = 0;
    /// Lets go of what it keeps to start effects sooner. Nothing that plays is cut short.
    virtual void forgetDecoded() {}
};

struct PlayOptions {
    /// Without one, the first idle channel that is not reserved.
    std::optional<int> channel;
    bool isLooping = false;
};

/// The audio channels, numbered from 1, with their volumes and fades. Fades run on through every pause.
class Audio {
public:
    static constexpr int channelCount = 32;

    Audio(const Engine& engine, AudioDevice& device) : engine_(engine), device_(device) {}

    SoundPtr loadSound(const std::string& file) { return device_.loadSound(file); }
    SoundPtr loadStream(const std::string& file) { return device_.loadStream(file); }

    /// Keeps channels 1 to `count` for those who ask for them by number.
    void reserveChannels(int count) { reserved_ = count; }

    /// Gives the channel, or nothing when the sound is null or no channel asked for is idle.
    std::optional<int> play(const SoundPtr& sound, PlayOptions options = {});
    void stop(int channel);
    bool isPlaying(int channel) const;

    float volume(int channel) const;
    /// Ends a fade of that channel.
    void setVolume(int channel, float volume);
    void fade(int channel, float volume, Millis time);
    /// Fades to silence, then stops the channel. Its volume stays 0.
    void fadeOut(int channel, Millis time);
    /// For a change of screen: what the last one played is decoded again when it is played again.
    void forgetDecoded() { device_.forgetDecoded(); }

    Signal<const Sound&> started;

private:
    friend class Engine;

    struct Fade {
        float from;
        float to;
        Millis start;
        Millis time;
        bool stopsAtEnd = false;
    };

    struct Channel {
        float volume = 1;
        std::optional<Fade> fade;
    };

    void step();

    const Engine& engine_;
    AudioDevice& device_;
    std::array<Channel, channelCount> channels_;
    int reserved_ = 0;
};

} // namespace kipzo
