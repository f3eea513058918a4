#pragma once

#include "engine/Audio.hpp"
#include "engine/Files.hpp"
#include "platform/sdl/Sdl.hpp"

namespace kipzo {

/// Sound through SDL_mixer. Without a sound device everything loads and nothing is heard.
class SdlAudio : public AudioDevice {
public:
    explicit SdlAudio(const Files& files);
    ~SdlAudio() override;

    SoundPtr loadSound(const std::string& file) override;
    SoundPtr loadStream(const std::string& file) override;
    void play(int channel, const SoundPtr& sound, bool isLooping) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    void forgetDecoded() override;

    /// Holds all sound while the app is in the background.
    void setSuspended(bool isSuspended);

private:
    struct Effect;
    struct Stream;
    struct Voice;

    /// Keeps the samples of those played lately, within a budget.
    void decode(Effect& effect);

    const Files& files_;
    sdl::Subsystem subsystem_{SDL_INIT_AUDIO};
    bool isOpen_ = false;
    std::vector<Voice> voices_;
    std::vector<std::weak_ptr<Effect>> effects_;
    std::uint64_t playCount_ = 0;
    std::shared_ptr<Stream> stream_;
    /// The mixer has one stream, outside its channels; this is the channel that it stands for.
    int streamChannel_ = 0;
};

} // namespace kipzo
