/*
 * Runs the SDL platform on offscreen video and dummy sound, and checks how window events, input,
 * pictures, sounds and alerts reach the engine. Events go into SDL's own queue, either before the
 * loop starts or from a frame listener inside it, and a quit event makes the loop return.
 * Listeners note what arrives, and the checks follow afterwards. The tests of the alert panel
 * leave the loop out and hand their events straight to a panel of their own.
 */
#include "platform/sdl/SdlPlatform.hpp"
#include "platform/headless/Simulation.hpp"
#include "platform/sdl/AlertPanel.hpp"
#include "platform/sdl/Sdl.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <span>
#include <thread>

namespace kipzo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real platform, on a window that nobody sees and a sound device that nobody hears.
class RealPlatform : public testing::Test, public Owner {
protected:
    // SDL reads these variables when it starts, so this has to be the fixture's first member,
    // built before the platform. Being destroyed last, it also keeps the saves folder there until
    // the engine and the platform are gone.
    struct Surroundings {
        Surroundings() {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("XDG_DATA_HOME", saves.path().c_str(), 1);
        }
        TemporaryFolder saves;
    };

    // SDL copies the event into its queue, so a local one will do.
    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void sendToWindow(SDL_WindowEventID what) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
    }

    // SDL numbers windows upwards from 1, and the search goes on until one is found. It therefore
    // needs a window to exist.
    static SDL_Window* window() {
        SDL_Window* found = nullptr;
        for (Uint32 id = 1; !found; ++id)
            found = SDL_GetWindowFromID(id);
        return found;
    }

    /// Runs the loop, and closes the window as soon as the game has stepped.
    void runOnePicture() {
        // The quit is queued from within a frame, so at least one frame has stepped before the
        // loop ends.
        engine.enterFrame.connect(*this, [] { send({.type = SDL_QUIT}); });
        platform.run(engine);
    }

    Surroundings surroundings;
    SdlPlatform platform{"Kipzo", {400, 320}};
    // Built after the platform, whose interfaces it uses, and destroyed before it. The stage is
    // twice the window's size, so one window point is two stage points.
    Engine engine{platform.interfaces(), {800, 640}};
};

TEST_F(RealPlatform, LosingTheWindowStopsTimeAndEverySoundAndClosingItSuspendsFirst) {
    const SoundPtr pauseSound = engine.audio.loadSound("sfx/bgm1.ogg");
    std::vector<SystemEvent> events;
    std::vector<Millis> times;
    int heldSounds = 0;
    // Declared outside the listener, so that the thread is joined at the end of the test and not
    // when the listener returns.
    std::jthread player;
    engine.systemEvent.connect(*this, [&](SystemEvent event) {
        events.push_back(event);
        times.push_back(engine.now());
        // Asked while Resume is being announced, when the sounds are still held. Given -1, the
        // mixer answers with the number of paused channels.
        if (event == SystemEvent::Resume)
            heldSounds = Mix_Paused(-1);
        // Only the first event, the Suspend, starts the sound and the thread.
        if (events.size() > 1)
            return;
        engine.audio.play(pauseSound);
        // No frame steps while the game is suspended, so another thread has to bring the focus
        // back.
        player = std::jthread([] {
            std::this_thread::sleep_for(100ms);
            sendToWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        });
    });
    sendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    runOnePicture();
    using enum SystemEvent;
    ASSERT_THAT(events, ElementsAre(Suspend, Resume, Suspend, Exit));
    // At least 100ms of real time went by between the two, and the engine's clock must not show
    // it.
    EXPECT_EQ(times[0], times[1]);
    EXPECT_EQ(heldSounds, 1) << "the one begun by the pause";
}

TEST_F(RealPlatform, InAWindowOfAnotherShapeFingerAndMouseLandOnWhatIsUnderThem) {
    // Twice as wide as the picture's shape, so the picture takes the middle 400 points, with 200
    // left over at each side.
    SDL_SetWindowSize(window(), 800, 320);
    std::vector<Vec2> taps;
    engine.input.setFocus(engine.stage);
    engine.stage.touch.connect(*this, [&](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began)
            taps.push_back(event.position());
        return true;
    });
    engine.input.enableMultitouch();
    engine.graphics.draw(engine.buildDrawList());
    // A finger's place is a share of the window and a mouse's is in its points, yet both are at
    // 300, 80. Less the 200 at the left that is 100, 80 in the picture, or 200, 160 on the stage.
    send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.375f, .y = 0.25f}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 300,
                     .y = 80}});
    runOnePicture();
    ASSERT_EQ(taps.size(), 2u);
    for (const Vec2 tap : taps)
        EXPECT_LT((tap - Vec2{200, 160}).length(), 1) << tap.x << ", " << tap.y;
}

TEST_F(RealPlatform, APadPluggedInMidGameLeansByItsStickAndPressesAndLetsGoWhenUnplugged) {
    std::vector<std::string> news;
    std::vector<float> leans;
    // The button's first action is refused, so the press is offered on as a glide.
    engine.input.actionPressed.connect(*this, [&](Action action) {
        news.push_back(action == Action::Glide ? "glide" : "other");
        return action == Action::Glide;
    });
    engine.input.actionReleased.connect(*this, [&](Action) { news.emplace_back("released"); });
    engine.input.accelerometer.connect(*this, [&](const TiltEvent& tilt) { leans.push_back(tilt.yRaw); });

    // A window that nobody sees never has the focus, without which SDL would not listen to the pad.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    int pad = -1;
    // Kept outside the frame listener, since the virtual pad has to stay open from one frame to
    // the next.
    sdl::Handle<SDL_Joystick, SDL_JoystickClose> stick;
    int frame = 0;
    std::optional<int> unplugged;
    engine.enterFrame.connect(*this, [&] {
        // Plugged in from inside the loop, so that the platform learns of the pad while the game
        // is running.
        if (++frame == 1) {
            pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
            ASSERT_GE(pad, 0) << SDL_GetError();
            stick.reset(SDL_JoystickOpen(pad));
            SDL_JoystickSetVirtualAxis(stick.get(), SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 2);
        } else if (frame == 10) {
            SDL_JoystickSetVirtualButton(stick.get(), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        } else if (!unplugged && (news.size() >= 2 || frame > 300)) {
            unplugged = frame;
            stick.reset();
            SDL_JoystickDetachVirtual(pad);
        } else if (unplugged && frame > *unplugged + 10) {
            send({.type = SDL_QUIT});
        }
    });
    platform.run(engine);
    EXPECT_THAT(news, ElementsAre("other", "glide", "released")) << "A goes to the dialog first";
    ASSERT_GE(leans.size(), 10u);
    // Half a stick, less the dead zone of 0.15, is 0.35 / 0.65 or about 0.54 of the full tilt.
    // Right is negative, so the smallest lean is the furthest one.
    EXPECT_NEAR(*std::ranges::min_element(leans), -(0.5f - 0.15f) / 0.65f * fullTilt, 1e-3f);
    EXPECT_NEAR(leans.back(), 0, 1e-5f) << "unplugged";
    EXPECT_EQ(engine.input.lastKind(), InputKind::Pad);
}

TEST_F(RealPlatform, ItTellsTheKindOfTheLastInputAndTakesAnAccelerometerThatComesAsAJoystickForASensor) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // It has no controller type and three axes, like a sensor that a system lists among its
    // joysticks.
    const SDL_VirtualJoystickDesc accelerometer{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                .type = SDL_JOYSTICK_TYPE_UNKNOWN,
                                                .naxes = 3,
                                                .name = "Virtual Accelerometer"};
    int index = -1;
    sdl::Handle<SDL_Joystick, SDL_JoystickClose> joystick;
    float lean = 0;
    engine.input.accelerometer.connect(*this, [&](const TiltEvent& tilt) { lean = tilt.yRaw; });
    float leanWithSensor = 0;
    const std::function<void()> steps[] = {
        [] { send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.5f}}); },
        [] { send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}); },
        [] { send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_x}}}); },
        [&] {
            index = SDL_JoystickAttachVirtualEx(&accelerometer);
            ASSERT_GE(index, 0) << SDL_GetError();
            joystick.reset(SDL_JoystickOpen(index));
            // Leaning right, by a quarter of gravity along the device's long side.
            SDL_JoystickSetVirtualAxis(joystick.get(), 1, SDL_JOYSTICK_AXIS_MAX / 4);
        },
        [&] {
            // Taken before the sensor goes, because later frames go on writing to lean.
            leanWithSensor = lean;
            joystick.reset();
            SDL_JoystickDetachVirtual(index);
        },
        [] { send({.type = SDL_QUIT}); },
    };

    // Each step waits until the one before has been heard, and a little longer.
    std::vector<std::string> seen;
    std::size_t step = 0;
    int quietFrames = 0;
    engine.enterFrame.connect(*this, [&] {
        const std::optional<InputKind> kind = engine.input.lastKind();
        const std::string now =
            fmt::format("{} {}", kind ? static_cast<int>(*kind) : -1, engine.input.hasTiltSensor());
        // Only changes are noted, so the list does not depend on how many frames an event needs to
        // arrive.
        if (seen.empty() || seen.back() != now) {
            seen.push_back(now);
            quietFrames = 0;
        }
        // Equality makes each step run once, ten frames after the last change. Each step but the
        // last has to change the kind or the sensor: without a change the count runs past ten, and
        // the steps after it, the quit included, do not run.
        if (++quietFrames == 10 && step < std::size(steps))
            steps[step++]();
    });
    platform.run(engine);

    using enum InputKind;
    const auto state = [](InputKind kind, bool hasSensor) {
        return fmt::format("{} {}", static_cast<int>(kind), hasSensor);
    };
    // Plugging the sensor in or out leaves the keyboard as the last kind of input.
    EXPECT_THAT(seen, ElementsAre("-1 false", state(Touch, false), state(Mouse, false),
                                  state(Keyboard, false), state(Keyboard, true), state(Keyboard, false)));
    EXPECT_NEAR(leanWithSensor, -0.25f, 1e-3f);
}

TEST_F(RealPlatform, APictureWithASoundHeaderAndDamagedPixelsFailsItsLoadingByNameAndNotTheNextPicture) {
    std::string png = engine.files.read("mask_text.png").value();
    // The signature and the header, which give the size, stay whole.
    constexpr std::size_t header = 8 + 25;
    // Another 8 bytes are spared, the length and type of the next chunk. All that follows is
    // inverted, so the file opens well and fails only when its pixels are decoded.
    for (std::size_t at = header + 8; at < png.size(); ++at)
        png[at] = static_cast<char>(~png[at]);
    // Beside the game's own pictures, the only place that it loads pictures from.
    const std::string damaged = fmt::format("damaged{}.png", getpid());
    // The process id in the name keeps test processes that run side by side from removing each
    // other's file.
    const std::filesystem::path path = engine.files.fullPath(damaged, Directory::Resource);
    std::ofstream(path, std::ios::binary) << png;
    // Removes the file however the test ends. It points to the path above, which was declared
    // earlier and so outlives it.
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)> removal(
        &path, [](const std::filesystem::path* written) { std::filesystem::remove(*written); });

    const TexturePtr sound = engine.graphics.loadTexture("mask_text.png");
    // Optional, so that the texture can be let go of before the last picture.
    std::optional<TexturePtr> broken = engine.graphics.loadTexture(damaged);
    // The size is known from the header, before the pixels have failed.
    EXPECT_EQ((*broken)->size(), sound->size());
    // Frames go on meanwhile, and leave the failure to what loaded the picture.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_NO_THROW(engine.graphics.draw(engine.buildDrawList()));
        // Together 200ms, in which the loading can go wrong behind the frames.
        std::this_thread::sleep_for(50ms);
    }
    try {
        engine.graphics.finishLoading();
        ADD_FAILURE() << "no fault";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(damaged));
    }
    // Once the failure has been reported and the texture dropped, the loop must run as usual.
    broken.reset();
    EXPECT_NO_THROW(runOnePicture());
}

TEST_F(RealPlatform, TextAtEverySizeOfADraggedWindowDoesNotUseUpTheOpenFiles) {
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // The hard limit stays as it is; an ordinary process could not raise it again afterwards.
    const rlimit scarce{128, usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &scarce);
    // The sizes go from 20 to 69.75 in 200 steps, so a file kept open for each would pass the
    // limit of 128. An exception is caught here, so the usual limit is put back in any case.
    EXPECT_NO_THROW({
        for (int step = 0; step < 200; ++step)
            engine.graphics.renderText("a", {.size = 20 + 0.25f * static_cast<float>(step)}, 0);
    });
    setrlimit(RLIMIT_NOFILE, &usual);
}

TEST_F(RealPlatform, AnEffectReachesTheMixerAsItWasRecordedAlsoWhenOthersHaveTakenItsPlaceOrItWasForgotten) {
    // Decodes the file once more with the mixer alone, and compares it byte for byte with the
    // samples on the channel that plays the sound.
    const auto isAsRecorded = [&](const std::string& file, const SoundPtr& sound) {
        const sdl::Handle<Mix_Chunk, Mix_FreeChunk> recorded(
            Mix_LoadWAV(engine.files.fullPath(file, Directory::Resource).c_str()));
        // The engine counts channels from 1 and the mixer from 0.
        const Mix_Chunk* played = Mix_GetChunk(engine.audio.play(sound).value() - 1);
        return std::equal(played->abuf, played->abuf + played->alen, recorded->abuf,
                          recorded->abuf + recorded->alen);
    };
    const std::string first = "sfx/u10.ogg";
    const SoundPtr effect = engine.audio.loadSound(first);
    EXPECT_TRUE(isAsRecorded(first, effect));
    // Far more seconds of sound than are kept decoded.
    for (const std::string& file : engine.files.list("sfx", Directory::Resource)) {
        if (file.starts_with("bgm"))
            continue;
        const SoundPtr other = engine.audio.loadSound("sfx/" + file);
        ASSERT_TRUE(other) << file;
        engine.audio.play(other);
        // Frees the channels again, so that each following effect finds one to play on.
        for (int channel = 2; channel <= Audio::channelCount; ++channel)
            engine.audio.stop(channel);
    }
    EXPECT_TRUE(isAsRecorded(first, effect));

    // As at a change of screen, while it plays.
    const Mix_Chunk* playing = Mix_GetChunk(engine.audio.play(effect).value() - 1);
    // A copy, because the playing samples are compared with themselves as they were before the
    // forgetting. The channel still reads that memory, so forgetting must leave it alone.
    const std::vector<Uint8> heard(playing->abuf, playing->abuf + playing->alen);
    engine.audio.forgetDecoded();
    EXPECT_TRUE(std::ranges::equal(std::span(playing->abuf, playing->alen), heard));
    EXPECT_TRUE(isAsRecorded(first, effect));
}

TEST_F(RealPlatform, AStoppedStreamGoesOnFromItsPlaceUntilItIsRewoundAndHasItsChannelsVolume) {
    Audio& audio = engine.audio;
    const SoundPtr tune = audio.loadStream("sfx/bgm1.ogg");
    // Pauses the music as soon as it starts, so the position it returns, in seconds, is where the
    // stream took up again.
    const auto playAgain = [&] {
        audio.play(tune, {.channel = 1, .isLooping = true});
        Mix_PauseMusic();
        return Mix_GetMusicPosition(nullptr);
    };
    audio.setVolume(1, 0.5f);
    playAgain();
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // Another channel's volume must leave the music alone.
    audio.setVolume(2, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.setVolume(1, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    // Stopping at 8 seconds and playing again must go on from about there, and after a rewind from
    // before it.
    Mix_SetMusicPosition(8);
    audio.stop(1);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_GT(playAgain(), 7.9);
    audio.stop(1);
    tune->rewind();
    EXPECT_LT(playAgain(), 7.9);

    const double end = Mix_MusicDuration(nullptr) - 0.05;
    Mix_SetMusicPosition(end);
    Mix_ResumeMusic();
    // A loop shows as a position that falls back by more than a second. Should the tune end
    // instead, isPlaying ends the wait and the check below fails.
    while (audio.isPlaying(1) && Mix_GetMusicPosition(nullptr) > end - 1)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(audio.isPlaying(1)) << "it loops";
}

TEST_F(RealPlatform, AnAlertHoldsTheGameStillAndTakesItsInputUntilItIsDismissedAndTheGameGoesOnAfterwards) {
    std::vector<std::string> reached;
    engine.input.setFocus(engine.stage);
    engine.stage.touch.connect(*this, [&](const TouchEvent&) {
        reached.emplace_back("touch");
        return true;
    });
    engine.input.key.connect(*this, [&](const KeyEvent& key) {
        reached.push_back(key.keyName);
        return false;
    });
    std::vector<int> dismissed;
    std::optional<Millis> dismissedAt;
    engine.system.showAlert({"Error", "Nothing reaches the game meanwhile", {"Close"}}, [&](int button) {
        dismissed.push_back(button);
        dismissedAt = engine.now();
    });
    const auto key = [](SDL_Keycode code, bool isDown) {
        send({.key = {.type = static_cast<Uint32>(isDown ? SDL_KEYDOWN : SDL_KEYUP),
                      .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED),
                      .keysym = {.sym = code}}});
    };
    // All of these are queued before the loop starts and meet the alert in this order. Return
    // dismisses it, so the two releases come after it is gone.
    send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.1f, .y = 0.1f}});
    key(SDLK_RIGHT, true);
    key(SDLK_RETURN, true);
    // The key that dismissed it is let go of afterwards, and the game never heard it pressed.
    key(SDLK_RETURN, false);
    key(SDLK_RIGHT, false);
    int frames = 0;
    engine.enterFrame.connect(*this, [&] {
        // Left is pressed once the alert is gone and must reach the game. The quit comes two
        // frames later, so that the key is heard first.
        if (++frames == 1)
            key(SDLK_LEFT, true);
        else if (frames == 3)
            send({.type = SDL_QUIT});
    });
    const Millis before = engine.now();
    platform.run(engine);
    EXPECT_THAT(dismissed, ElementsAre(0));
    EXPECT_EQ(dismissedAt, before) << "no frame stepped behind the alert";
    EXPECT_THAT(reached, ElementsAre("left"));
}

TEST_F(RealPlatform, ClosingTheWindowWhileAnAlertIsUpEndsTheGameWithoutDismissingIt) {
    std::vector<SystemEvent> events;
    engine.systemEvent.connect(*this, [&](SystemEvent event) { events.push_back(event); });
    bool isDismissed = false;
    engine.system.showAlert({"Error", "Still up", {"Close"}}, [&](int) { isDismissed = true; });
    // It is the only event sent, so the loop meets it with the alert still up.
    send({.type = SDL_QUIT});
    platform.run(engine);
    EXPECT_FALSE(isDismissed);
    EXPECT_THAT(events, ElementsAre(SystemEvent::Suspend, SystemEvent::Exit));
}

/// The alerts alone, in the picture of a window nobody sees.
class Alerts : public RealPlatform {
protected:
    // A panel apart from the platform's own, fed by hand. It uses the engine's graphics, and as a
    // member of the derived class it is destroyed before them.
    AlertPanel alerts{engine.graphics, window()};
    Size pixels = engine.graphics.pixelSize();
    /// The window and the picture are the same size here.
    Transform toPixels = Transform::of({}, 0, pixels.width, pixels.height);
    std::vector<std::pair<std::string, int>> dismissed;

    void add(const std::string& title, std::vector<std::string> buttons) {
        alerts.add({title, "Something went wrong", std::move(buttons)},
                   [this, title](int button) { dismissed.emplace_back(title, button); });
    }

    // The result tells whether the alerts kept the event; false leaves it to the game. The helpers
    // below answer likewise.
    bool key(SDL_Keycode code, bool isDown, bool isRepeat = false) {
        return alerts.handle({.key = {.type = static_cast<Uint32>(isDown ? SDL_KEYDOWN : SDL_KEYUP),
                                      .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED),
                                      .repeat = static_cast<Uint8>(isRepeat),
                                      .keysym = {.sym = code}}},
                             toPixels);
    }
    bool mouse(bool isDown, Vec2 at) {
        return alerts.handle(
            {.button = {.type = static_cast<Uint32>(isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                        .button = SDL_BUTTON_LEFT,
                        .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED),
                        .x = static_cast<Sint32>(at.x),
                        .y = static_cast<Sint32>(at.y)}},
            toPixels);
    }
    // SDL gives a finger's place as a share of the window, which toPixels turns back into pixels.
    // The one id makes a down and an up belong to the same finger.
    bool finger(Uint32 type, Vec2 at) {
        return alerts.handle(
            {.tfinger = {.type = type, .fingerId = 7, .x = at.x / pixels.width, .y = at.y / pixels.height}},
            toPixels);
    }
    bool padButton(Uint8 button, bool isDown) {
        return alerts.handle({.cbutton = {.type = static_cast<Uint32>(isDown ? SDL_CONTROLLERBUTTONDOWN
                                                                             : SDL_CONTROLLERBUTTONUP),
                                          .which = 3,
                                          .button = button,
                                          .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED)}},
                             toPixels);
    }
    // Asks for the alert that is up now, so it has to be called anew after each dismissal. An
    // alert without such a button makes it throw.
    Vec2 centreOf(std::size_t button) { return alerts.buttonAreas(pixels).at(button).center(); }
};

TEST_F(Alerts, ComeOneAtATimeInOrderAndEachTellsWhichButtonDismissedIt) {
    add("first", {"Close"});
    add("second", {"Yes", "No", "Later"});
    add("third", {"Ok"});
    add("fourth", {"Ok", "Cancel"});
    add("fifth", {"Ok", "Cancel"});
    EXPECT_TRUE(key(SDLK_RETURN, true));
    // Return dismissed the first alert as it went down. Its release meets the second one, which
    // keeps it but is not pressed by it.
    EXPECT_TRUE(key(SDLK_RETURN, false));
    EXPECT_TRUE(mouse(true, centreOf(2)));
    EXPECT_TRUE(mouse(false, centreOf(2)));
    // The pad's button stays down from here until after the last alert, to show that its release
    // is still kept then.
    EXPECT_TRUE(padButton(SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(finger(SDL_FINGERDOWN, centreOf(1)));
    EXPECT_TRUE(finger(SDL_FINGERUP, centreOf(1)));
    EXPECT_TRUE(key(SDLK_SPACE, true));
    EXPECT_THAT(dismissed, ElementsAre(std::pair{"first", 0}, std::pair{"second", 2}, std::pair{"third", 0},
                                       std::pair{"fourth", 1}, std::pair{"fifth", 0}));
    EXPECT_FALSE(alerts.isShowing());
    EXPECT_TRUE(padButton(SDL_CONTROLLER_BUTTON_A, false)) << "let go of after it pressed the button";
    EXPECT_TRUE(key(SDLK_SPACE, false));
    // With both releases done and no alert left, a new press is not kept.
    EXPECT_FALSE(key(SDLK_SPACE, true)) << "the game's again";
}

TEST_F(Alerts, OnlyAPressAndALettingGoOnOneButtonPressIt) {
    add("alert", {"Yes", "No"});
    // Taken while the alert is up, for use in all the rounds below.
    const Vec2 yes = centreOf(0);
    const Vec2 no = centreOf(1);
    const Vec2 outside{2, 2};
    // Each pair is where the pointer goes down and where it is let go.
    for (const auto& [down, up] : {std::pair{yes, no}, std::pair{outside, yes}, std::pair{no, outside}}) {
        EXPECT_TRUE(mouse(true, down));
        EXPECT_TRUE(mouse(false, up));
        EXPECT_TRUE(finger(SDL_FINGERDOWN, down));
        EXPECT_TRUE(finger(SDL_FINGERUP, up));
    }
    EXPECT_TRUE(key(SDLK_RETURN, true, true)) << "a key that repeats was pressed before";
    // Escape is kept but presses no button.
    EXPECT_TRUE(key(SDLK_ESCAPE, true));
    EXPECT_TRUE(key(SDLK_a, false)) << "pressed before the alert came";
    EXPECT_THAT(dismissed, IsEmpty());
    EXPECT_TRUE(key(SDLK_KP_ENTER, true));
    EXPECT_THAT(dismissed, ElementsAre(std::pair{"alert", 0}));
    EXPECT_TRUE(key(SDLK_ESCAPE, false)) << "pressed while it was up";
    // Its press did not go to the alert, so with the alert gone its release is the game's.
    EXPECT_FALSE(key(SDLK_a, false));
}

TEST_F(Alerts, AreDrawnWithinTheirPictureWithTheMessageWrappedAndTheButtonsApart) {
    // One word without a break; two of them and some short words give the message something to
    // wrap.
    const std::string longMessage(40, 'x');
    for (const Size size : {Size{400, 320}, Size{1136, 640}, Size{1920, 1080}}) {
        for (const auto& buttons : std::vector<std::vector<std::string>>{
                 {"Close"}, {"Yes", "No"}, {"Keep playing", "Go back to the menu", "Quit"}}) {
            alerts.add(
                {"Error", longMessage + " " + longMessage + " and some short words after them", buttons},
                nullptr);
            const std::vector<Rect> areas = alerts.buttonAreas(size);
            ASSERT_EQ(areas.size(), buttons.size());
            // Compares each pair of buttons once.
            for (std::size_t i = 0; i < areas.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(areas[i].intersects(areas[j])) << buttons[i] << " over " << buttons[j];
            const DrawList& list = alerts.draw(size);
            // One pixel beyond each edge is allowed.
            for (const DrawList::Vertex& vertex : list.vertices())
                EXPECT_TRUE(Rect::at({-1, -1}, {size.width + 2, size.height + 2}).contains(vertex.position))
                    << size.width << ": " << vertex.position.x << ", " << vertex.position.y;
            for (const Rect& area : areas)
                EXPECT_TRUE(Rect::at({}, size).contains(area.center()));
            // Dismisses the alert, so that the next round has the panel to itself.
            alerts.handle(
                {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_RETURN}}},
                toPixels);
            // If one stayed up, the next would wait behind it and its buttons would not be the
            // ones measured, so the test stops here.
            ASSERT_FALSE(alerts.isShowing());
        }
    }
}

} // namespace
} // namespace kipzo
