#include "platform/sdl/SdlAudio.hpp"

#include <SDL_mixer.h>

#include <cmath>

namespace kipzo {

namespace {

/// Decoded effects kept for playing again; about 45 seconds of sound. Past that, those played longest ago are
/// decoded afresh when next played, as are all after a change of screen.
constexpr std::size_t decodedBudget = 4 << 20;

/// Empties it and gives back its memory, which assigning `{}` would keep.
template <class T>
void release(std::vector<T>& values) {
    std::vector<T>().swap(values);
}

} // namespace

struct SdlAudio::Effect : Sound {
    using Sound::Sound;
    /// Effects are mono. The mixer would keep each sample twice, for two speakers. Empty until played: most
    /// effects are never played in a run, and the few that are, are played again and again. Their files
    /// are read afresh when they are decoded rather than kept, since together they come to some 3 MB.
    std::vector<Sint16> samples;
    std::uint64_t lastPlayed = 0;
};

/// An effect in the mixer's own format, for as long as a channel plays it.
struct SdlAudio::Voice {
    std::vector<std::array<Sint16, 2>> frames;
    Mix_Chunk chunk{};
};

struct SdlAudio::Stream : Sound {
    using Sound::Sound;
    void rewind() override { seconds = 0; }

    std::string path;
    /// Open only while it plays: each open stream holds a decoder's tables and buffers.
    sdl::Handle<Mix_Music, Mix_FreeMusic> music;
    double seconds = 0;
};

SdlAudio::SdlAudio(const Files& files) : files_(files), voices_(Audio::channelCount) {
    isOpen_ = subsystem_.isUp() && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (isOpen_)
        Mix_AllocateChannels(Audio::channelCount);
}

SdlAudio::~SdlAudio() {
    stop(streamChannel_);
    if (isOpen_)
        Mix_CloseAudio();
}

SoundPtr SdlAudio::loadSound(const std::string& file) {
    if (!files_.exists(file))
        return nullptr;
    const auto effect = std::make_shared<Effect>(file);
    effects_.push_back(effect);
    return effect;
}

void SdlAudio::decode(Effect& effect) {
    effect.lastPlayed = ++playCount_;
    if (!effect.samples.empty())
        return;
    const std::string encoded = files_.read(effect.file).value_or("");
    if (encoded.empty())
        return;
    const sdl::Handle<Mix_Chunk, Mix_FreeChunk> stereo(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1));
    effect.samples.resize(stereo ? stereo->alen / (2 * sizeof(Sint16)) : 0);
    for (std::size_t i = 0; i < effect.samples.size(); ++i)
        effect.samples[i] = reinterpret_cast<const Sint16*>(stereo->abuf)[2 * i];

    std::erase_if(effects_, [](const std::weak_ptr<Effect>& kept) { return kept.expired(); });
    const auto decodedBytes = [this] {
        std::size_t bytes = 0;
        for (const std::weak_ptr<Effect>& kept : effects_)
            bytes += kept.lock()->samples.size() * sizeof(Sint16);
        return bytes;
    };
    while (decodedBytes() > decodedBudget) {
        std::shared_ptr<Effect> oldest;
        for (const std::weak_ptr<Effect>& kept : effects_)
            if (const auto other = kept.lock(); other.get() != &effect && !other->samples.empty() &&
                                                (!oldest || other->lastPlayed < oldest->lastPlayed))
                oldest = other;
        if (!oldest)
            break;
        release(oldest->samples);
    }
}

void SdlAudio::forgetDecoded() {
    // A channel plays a copy of its own.
    for (const std::weak_ptr<Effect>& kept : effects_)
        if (const auto effect = kept.lock())
            release(effect->samples);
}

SoundPtr SdlAudio::loadStream(const std::string& file) {
    if (!files_.exists(file))
        return nullptr;
    const auto stream = std::make_shared<Stream>(file);
    stream->path = files_.fullPath(file, Directory::Resource);
    return stream;
}

void SdlAudio::play(int channel, const SoundPtr& sound, bool isLooping) {
    if (!isOpen_)
        return;
    const int loops = isLooping ? -1 : 0;
    if (auto* effect = dynamic_cast<Effect*>(sound.get())) {
        decode(*effect);
        Mix_HaltChannel(channel - 1);
        // A channel that has finished still holds its copy, as large as the longest effect it played.
        for (int other = 0; other < std::ssize(voices_); ++other)
            if (!voices_[other].frames.empty() && !Mix_Playing(other))
                release(voices_[other].frames);
        Voice& voice = voices_[channel - 1];
        voice.frames.clear();
        for (const Sint16 sample : effect->samples)
            voice.frames.push_back({sample, sample});
        voice.chunk = {.abuf = reinterpret_cast<Uint8*>(voice.frames.data()),
                       .alen = static_cast<Uint32>(voice.frames.size() * sizeof voice.frames[0]),
                       .volume = MIX_MAX_VOLUME};
        Mix_PlayChannel(channel - 1, &voice.chunk, loops);
        return;
    }
    stop(streamChannel_);
    stream_ = std::static_pointer_cast<Stream>(sound);
    streamChannel_ = channel;
    stream_->music.reset(Mix_LoadMUS(stream_->path.c_str()));
    Mix_VolumeMusic(Mix_Volume(channel - 1, -1));
    if (stream_->music)
        Mix_FadeInMusicPos(stream_->music.get(), loops, 0, stream_->seconds);
}

void SdlAudio::stop(int channel) {
    if (stream_ && channel == streamChannel_) {
        const auto stream = std::exchange(stream_, nullptr);
        stream->seconds = stream->music ? std::max(Mix_GetMusicPosition(stream->music.get()), 0.0) : 0;
        stream->music.reset();
    } else if (isOpen_ && channel > 0) {
        Mix_HaltChannel(channel - 1);
    }
}

bool SdlAudio::isPlaying(int channel) const {
    return isOpen_ && (stream_ && channel == streamChannel_ ? Mix_PlayingMusic() : Mix_Playing(channel - 1));
}

void SdlAudio::setVolume(int channel, float volume) {
    if (!isOpen_)
        return;
    const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_Volume(channel - 1, level);
    if (channel == streamChannel_)
        Mix_VolumeMusic(level);
}

void SdlAudio::setSuspended(bool isSuspended) {
    if (!isOpen_)
        return;
    if (isSuspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace kipzo
