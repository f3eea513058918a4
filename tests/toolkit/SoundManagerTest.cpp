/*
 * Checks which sounds reach the simulated output, in what order and at what volume. Music has a
 * channel of its own, apart from the effects, and its fades and timed switches advance with the
 * simulated clock.
 */
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

namespace {

using testing::ElementsAre;

struct Sounds : ToolkitFixture {
    SoundManager& sounds = toolkit.sounds;

    // "pop" exists as a resource but is left unloaded, for the test of effects.
    Sounds() {
        for (const std::string name : {"stage", "fever", "menu", "pop"})
            sim.addResource("sfx/" + name + ".ogg", "");
        for (const auto* name : {"stage", "fever", "menu"})
            sounds.loadStream(name);
    }

    float musicVolume() const { return engine.audio.volume(SoundManager::musicChannel); }
    bool isMusicPlaying() const { return engine.audio.isPlaying(SoundManager::musicChannel); }
};

TEST_F(Sounds, EffectsPlayOnlyOnceLoadedAndNeverOnTheMusicChannel) {
    sounds.playSound("pop");
    sounds.loadSound("pop");
    sounds.changeEffectVolume(0);
    // At volume 0 the effect still starts. The one before loading and the one after switching
    // sound off do not.
    sounds.playSound("pop");
    sounds.setEnableSound(false);
    sounds.playSound("pop");

    EXPECT_THAT(sim.sounds, ElementsAre("pop"));
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_EQ(engine.audio.volume(Audio::channelCount), 0);
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(Sounds, MusicFadesInToTheChosenVolumeUnlessItIsKept) {
    sounds.changeBackgroundVolume(0.8f);
    sounds.playBackgroundMusic("stage");
    sim.run(500ms);
    // The fade takes a second, so half of it gives half of 0.8.
    EXPECT_NEAR(musicVolume(), 0.4f, 0.01f);
    // Keeping the music lets the running fade go on, and an unknown name leaves it alone too.
    sounds.playBackgroundMusic("stage", true);
    sounds.playBackgroundMusic("unknown");
    sim.run(500ms);
    EXPECT_EQ(musicVolume(), 0.8f);

    sounds.playBackgroundMusic("stage");
    // Without that flag the same music starts over from silence.
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_THAT(sim.sounds, ElementsAre("stage", "stage"));
    sounds.stopBackgroundMusic();
    EXPECT_FALSE(sounds.getCurrentBackgroundMusicName());
}

TEST_F(Sounds, ATimedSwitchReturnsToTheFirstMusicUnlessAnotherIsChosen) {
    sounds.playBackgroundMusic("stage");
    sim.run(1s);
    sounds.playBackgroundMusicWithTimerPlayback("fever", 7s);
    EXPECT_EQ(musicVolume(), 1);
    sim.run(3s);
    // "fever" starts again, but the way back is still timed from the first switch: 3 s and 4 s
    // make the 7. No second return follows later.
    sounds.playBackgroundMusicWithTimerPlayback("fever", 7s);
    sim.run(4s);
    EXPECT_EQ(sounds.getCurrentBackgroundMusicName(), "stage");
    sim.run(4s);

    sounds.playBackgroundMusicWithTimerPlayback("fever", 7s);
    // Choosing music calls off the pending return to "stage".
    sounds.playBackgroundMusic("menu");
    sim.run(8s);
    EXPECT_THAT(sim.sounds, ElementsAre("stage", "fever", "fever", "stage", "fever", "menu"));
}

TEST_F(Sounds, FadedMusicStaysSilentWhenItsVolumeIsRestoredAndCanBeStartedAgain) {
    for (const Millis time : {1000ms, 990ms}) {
        // The name is still "stage" after the fade, yet asking to keep it must start it, since
        // nothing is playing.
        sounds.playBackgroundMusic("stage", true);
        EXPECT_TRUE(isMusicPlaying());
        sounds.fadeOutBackgroudMusic(time, true);
        sim.run(1100ms);
        EXPECT_FALSE(isMusicPlaying());
        // The volume is back at 1 for the next start, while the channel itself has stopped.
        EXPECT_EQ(musicVolume(), 1);
        EXPECT_EQ(sounds.getCurrentBackgroundMusicName(), "stage");
    }
}

} // namespace

} // namespace kipzo
