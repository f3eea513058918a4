/*
 * Plays looping music on one reserved channel, and caches effects and streams by name.
 * currentMusic_ must be empty or name an entry of streams_, since rewindMusic looks it up with at;
 * hence canPlayMusic is asked before switchMusic, and unloadStream clears both. A timed switch
 * leaves the old stream where it stopped, while playBackgroundMusic and stopBackgroundMusic rewind
 * the one they end.
 */
#include "toolkit/SoundManager.hpp"

#include "engine/Engine.hpp"

namespace kipzo {

namespace {

constexpr Millis fadeInTime = 1000ms;

std::string fileOf(std::string_view name) {
    return fmt::format("sfx/{}.ogg", name);
}

} // namespace

SoundManager::SoundManager(Engine& engine) : Actor(engine), audio_(engine.audio) {
    audio_.reserveChannels(musicChannel);
}

void SoundManager::loadSound(std::string_view name) {
    if (!areEffectsEnabled_ || effects_.contains(name))
        return;
    // A failed load leaves no entry, so the next call tries again.
    if (SoundPtr sound = audio_.loadSound(fileOf(name)))
        effects_.emplace(name, std::move(sound));
}

void SoundManager::loadStream(std::string_view name) {
    if (!isMusicEnabled_ || streams_.contains(name))
        return;
    if (SoundPtr stream = audio_.loadStream(fileOf(name)))
        streams_.emplace(name, std::move(stream));
}

void SoundManager::unloadStream() {
    audio_.stop(musicChannel);
    currentMusic_.reset();
    streams_.clear();
}

void SoundManager::playSound(std::string_view name, std::optional<int> channel) {
    if (const auto found = effects_.find(name); areEffectsEnabled_ && found != effects_.end())
        audio_.play(found->second, {.channel = channel});
}

void SoundManager::playBackgroundMusic(std::string_view name, bool keepIfSame) {
    // The pending return is dropped even when the call then does nothing else.
    timerPlayback_.cancel();
    // Music that was faded out keeps its name but is no longer heard, so there is nothing to keep.
    if (!canPlayMusic(name) || (keepIfSame && currentMusic_ == name && !isFadingOut_))
        return;
    // Acts on the music recorded so far. On the return from a timed switch that is the interlude,
    // so the earlier music resumes where it stopped.
    rewindMusic();
    audio_.setVolume(musicChannel, 0);
    switchMusic(name);
    audio_.fade(musicChannel, musicVolume_, fadeInTime);
}

void SoundManager::playBackgroundMusicWithTimerPlayback(std::string_view name, std::optional<Millis> time) {
    if (!canPlayMusic(name))
        return;
    // This and lastingMusic must be read before switchMusic overwrites currentMusic_.
    const auto previous = currentMusic_;
    musicToReturn_ = lastingMusic();
    switchMusic(name);
    if (previous && time)
        timerPlayback_ = after(*time, [this, previous] { playBackgroundMusic(*previous); });
}

void SoundManager::fadeOutBackgroudMusic(Millis time, bool restoreVolume) {
    isFadingOut_ = true;
    audio_.fadeOut(musicChannel, time);
    if (!restoreVolume)
        return;
    // A fade of 1000 ms is followed up at 1001 ms, since restoring the volume earlier would work
    // against the fade. Music started meanwhile has cleared isFadingOut_ and is not stopped.
    after(time + 1ms, [this] {
        // This can fall in the fade's last frame, before the fade has stopped the channel.
        if (isFadingOut_)
            audio_.stop(musicChannel);
        audio_.setVolume(musicChannel, musicVolume_);
    });
}

void SoundManager::stopBackgroundMusic() {
    if (!isMusicEnabled_)
        return;
    rewindMusic();
    currentMusic_.reset();
}

void SoundManager::changeBackgroundVolume(float volume) {
    musicVolume_ = volume;
    audio_.setVolume(musicChannel, volume);
}

void SoundManager::changeEffectVolume(float volume) {
    effectVolume_ = volume;
    // Channels count from 1 and the music has the first, so this runs from 2 up to and including
    // channelCount.
    for (int channel = musicChannel + 1; channel <= Audio::channelCount; ++channel)
        audio_.setVolume(channel, volume);
}

void SoundManager::switchMusic(std::string_view name) {
    audio_.stop(musicChannel);
    audio_.play(streams_.find(name)->second, {.channel = musicChannel, .isLooping = true});
    currentMusic_ = std::string(name);
    isFadingOut_ = false;
}

void SoundManager::rewindMusic() {
    audio_.stop(musicChannel);
    if (currentMusic_)
        streams_.at(*currentMusic_)->rewind();
}

} // namespace kipzo
