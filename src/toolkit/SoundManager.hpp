#pragma once

#include "engine/Actor.hpp"
#include "engine/Audio.hpp"

#include <map>

namespace kipzo {

/// Plays effects and the looping music by name: "u10" is the file "sfx/u10.ogg". A name that was not loaded
/// plays nothing, silently. Its timers are tracked ones, which pause and end with a level's.
class SoundManager : public Actor {
public:
    static constexpr int musicChannel = 1;

    explicit SoundManager(Engine& engine);

    void loadSound(std::string_view name);
    void loadStream(std::string_view name);
    /// Stops the music and releases every stream.
    void unloadStream();

    /// On any idle channel; with a channel, only when that one is idle.
    void playSound(std::string_view name, std::optional<int> channel = {});

    /// Fades the music in, and drops a pending return from a timed switch.
    void playBackgroundMusic(std::string_view name, bool keepIfSame = false);
    /// Switches at once; after that time the music before it fades in again from where it stopped.
    void playBackgroundMusicWithTimerPlayback(std::string_view name, std::optional<Millis> time);
    /// The music's name stays recorded.
    void fadeOutBackgroudMusic(Millis time = 1000ms, bool restoreVolume = false);
    void stopBackgroundMusic();
    std::optional<std::string> getCurrentBackgroundMusicName() const { return currentMusic_; }
    /// The music to come back to after an interlude: during a timed switch, the one that is due to return.
    std::optional<std::string> lastingMusic() const {
        return timerPlayback_.isPending() ? musicToReturn_ : currentMusic_;
    }

    void changeBackgroundVolume(float volume);
    void changeEffectVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }

    /// While one is off, its loads, plays and stops do nothing.
    void setEnableSound(bool isEnabled) { areEffectsEnabled_ = isEnabled; }
    void setEnableBkg(bool isEnabled) { isMusicEnabled_ = isEnabled; }

private:
    using Cache = std::map<std::string, SoundPtr, std::less<>>;

    bool canPlayMusic(std::string_view name) const { return isMusicEnabled_ && streams_.contains(name); }
    void switchMusic(std::string_view name);
    void rewindMusic();

    Audio& audio_;
    Cache effects_;
    Cache streams_;
    std::optional<std::string> currentMusic_;
    std::optional<std::string> musicToReturn_;
    Timer timerPlayback_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    bool areEffectsEnabled_ = true;
    bool isMusicEnabled_ = true;
    bool isFadingOut_ = false;
};

} // namespace kipzo
