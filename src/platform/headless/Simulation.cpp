/*
 * Runs the engine without a window, sound device or real clock, so that a program can play it
 * frame by frame. Touches, keys and pad input reach the engine or its controls at once, while time
 * passes only in step(), which run() and runUntil() repeat. Resources are looked up in a scratch
 * folder as well as the given ones, and audio only tracks which channels are busy. The renderer is
 * made when something is first drawn, so a run that takes no picture does without it. What the
 * engine borrows is built before it and outlives it.
 */
#include "platform/headless/Simulation.hpp"

#include "platform/Controls.hpp"
#include "platform/Stick.hpp"
#include "platform/sdl/SdlFiles.hpp"
#include "platform/sdl/SdlGraphics.hpp"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#ifdef __SANITIZE_ADDRESS__
// The graphics drivers keep memory in their globals, which looks like a leak once they have been unloaded.
extern "C" int dlclose(void*) noexcept {
    // Zero means success to the caller, yet the library stays loaded, so what its globals point to
    // can still be reached when leaks are counted.
    return 0;
}
#endif

namespace kipzo {

namespace fs = std::filesystem;

namespace {

class OffscreenGraphics : public SdlGraphics {
public:
    OffscreenGraphics(const Files& files, Size pixels) : SdlGraphics(files), pixels_(pixels) {}

    Size pixelSize() const override { return pixels_; }

    void draw(const DrawList& list) override {
        renderer().draw(list, {0, 0, static_cast<int>(pixels_.width), static_cast<int>(pixels_.height)});
    }

    sdl::Renderer& renderer() {
        if (!renderer_) {
            // SDL reads these hints when it starts, so they come before the renderer. The override
            // priority beats a driver named in the environment; without the second hint SDL would
            // turn an interrupt into a quit event.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            renderer_.emplace("", pixels_, SDL_WINDOW_HIDDEN, 0);
        }
        return *renderer_;
    }

private:
    Size pixels_;
    std::optional<sdl::Renderer> renderer_;
};

/// Plays nothing. An effect keeps its channel for a nominal time, a loop until it is stopped.
class SilentAudio : public AudioDevice {
public:
    SilentAudio(const Files& files, const System& system) : files_(files), system_(system) {}

    SoundPtr loadSound(const std::string& file) override {
        return files_.exists(file) ? std::make_shared<Sound>(file) : nullptr;
    }
    SoundPtr loadStream(const std::string& file) override { return loadSound(file); }

    void play(int channel, const SoundPtr&, bool isLooping) override {
        // Channels count from 1, the array from 0. An effect started at 2000 ms reads as playing
        // until 2500 ms, while a loop's end is never reached.
        busyUntil_[channel - 1] = isLooping ? Millis::max() : system_.frameClock() + 500ms;
    }
    void stop(int channel) override { busyUntil_[channel - 1] = {}; }
    bool isPlaying(int channel) const override { return system_.frameClock() < busyUntil_[channel - 1]; }
    void setVolume(int, float) override {}

private:
    const Files& files_;
    const System& system_;
    std::array<Millis, Audio::channelCount> busyUntil_{};
};

constexpr int playtestPad = 0;
/// The window's number for the mouse.
constexpr TouchId mouseId = -1;

SdlFiles::Folders makeFolders(const Simulation::Options& options, const fs::path& scratch) {
    // The scratch folder comes first because addResource() writes to the front one; the given
    // folders follow, and the program's own comes last.
    SdlFiles::Folders folders{.resources = {scratch / "resources"},
                              .documents =
                                  options.documents.empty() ? scratch / "documents" : options.documents,
                              .temporary = scratch / "temporary"};
    folders.resources.insert(folders.resources.end(), options.resources.begin(), options.resources.end());
    const sdl::Handle<char, SDL_free> program(
        sdl::check(SDL_GetBasePath(), "Cannot find the program's folder"));
    folders.resources.push_back(fs::path(program.get()) / "resources");
    fs::create_directories(folders.documents);
    fs::create_directories(folders.temporary);
    return folders;
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "kipzo-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the path is taken from the pattern only
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw Error("Cannot make the folder " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void HeadlessSystem::showAlert(Alert alert, std::function<void(int)> onDismiss) {
    alerts.push_back(std::move(alert));
    if (onDismiss)
        onDismiss_.push_back(std::move(onDismiss));
}

void HeadlessSystem::dismissAlerts() {
    // The list is taken away before the calls, so an alert raised by a callback joins a new list
    // and waits for the next frame instead of upsetting this loop.
    for (const auto& onDismiss : std::exchange(onDismiss_, {}))
        onDismiss(0);
}

Color Screenshot::pixel(int x, int y) const {
    // Four bytes a pixel: with a width of 1136, pixel (2, 1) starts at byte (1136 + 2) * 4 = 4552.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return Color::fromBytes(bytes.at(at), bytes.at(at + 1), bytes.at(at + 2));
}

void Screenshot::save(const fs::path& pngFile) const {
    // The surface only borrows the bytes. Its alpha mask is zero, so the picture is written as
    // opaque whatever the fourth bytes hold.
    const sdl::Surface picture(SDL_CreateRGBSurfaceFrom(const_cast<std::uint8_t*>(bytes.data()), width,
                                                        height, 32, width * 4, 0xff, 0xff00, 0xff0000, 0));
    if (!picture || IMG_SavePNG(picture.get(), pngFile.c_str()) != 0)
        sdl::fail("Cannot write " + pngFile.string());
}

struct Simulation::Parts {
    Parts(const Options& options, const System& system)
        : folders(makeFolders(options, scratch.path())), files(folders), graphics(files, options.pixels),
          audio(files, system) {}

    // Members are built in this order: the folders need the scratch path, the files need the
    // folders, and graphics and audio need the files.
    TemporaryFolder scratch;
    SdlFiles::Folders folders;
    SdlFiles files;
    OffscreenGraphics graphics;
    SilentAudio audio;
    Controls controls;
};

Simulation::Simulation(const Options& options)
    : system(options.seed), parts_(std::make_unique<Parts>(options, system)),
      engine({parts_->files, parts_->graphics, parts_->audio, system}, options.content) {
    system.pretendsAndroid = options.pretendsAndroid;
    engine.input.setTiltSensor(options.hasTiltSensor);
    engine.audio.started.connect(
        listening_, [this](const Sound& sound) { sounds.push_back(fs::path(sound.file).stem()); });
}

Simulation::~Simulation() = default;

const fs::path& Simulation::documents() const {
    return parts_->folders.documents;
}

void Simulation::addResource(const std::string& name, std::string_view content) {
    const fs::path file = parts_->folders.resources.front() / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void Simulation::step() {
    // Callbacks run before the frame count goes up, so they still see the last frame's time.
    system.dismissAlerts();
    ++system.frames;
    engine.input.accelerometer.emit(
        parts_->controls.tilt(engine.input.hasTiltSensor() ? std::optional(tilt) : std::nullopt));
    engine.step();
}

void Simulation::run(Millis time) {
    runUntil([] { return false; }, time);
}

bool Simulation::runUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts. A limit of 40 ms takes three frames, as two
    // make only 33.3 ms.
    for (const Millis end = engine.now() + limit; !condition(); step())
        if (hasCome(end, engine.now()))
            return false;
    return true;
}

void Simulation::touch(TouchPhase phase, Vec2 position, TouchId id) {
    if (phase == TouchPhase::Began)
        engine.input.noteInput(InputKind::Touch);
    engine.input.sendTouch(phase, id, position);
}

void Simulation::click(Vec2 position) {
    engine.input.noteInput(InputKind::Mouse);
    engine.input.sendTouch(TouchPhase::Began, mouseId, position);
    engine.input.sendTouch(TouchPhase::Ended, mouseId, position);
}

void Simulation::tap(Vec2 position, TouchId id) {
    touch(TouchPhase::Began, position, id);
    touch(TouchPhase::Ended, position, id);
}

void Simulation::pressBack() {
    engine.input.key.emit({.keyName = KeyEvent::back, .phase = KeyPhase::Down});
    engine.input.key.emit({.keyName = KeyEvent::back, .phase = KeyPhase::Up});
}

void Simulation::key(const std::string& name, bool isDown) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN)
        throw Error("there is no key called " + name);
    if (isDown)
        engine.input.noteInput(InputKind::Keyboard);
    // With no window to switch, the full-screen keys are only keys.
    parts_->controls.key(key, isDown, engine.input);
}

void Simulation::padButton(const std::string& name, bool isDown) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID)
        throw Error("there is no pad button called " + name);
    if (isDown)
        engine.input.noteInput(InputKind::Pad);
    parts_->controls.padButton(playtestPad, button, isDown, engine.input);
}

void Simulation::stick(float x) {
    // Only a lean past the dead zone counts as use of the pad, but every value is passed on, so
    // that the controls also hear the stick return to the centre.
    if (std::abs(x) > stickDeadZone)
        engine.input.noteInput(InputKind::Pad);
    parts_->controls.stick(playtestPad, x);
}

void Simulation::suspend() {
    // Touches and held controls are let go first, so that nothing is still pressed when listeners
    // hear of the suspension.
    engine.input.cancelTouches();
    parts_->controls.releaseAll(engine.input);
    engine.systemEvent.emit(SystemEvent::Suspend);
}

void Simulation::resume() {
    engine.systemEvent.emit(SystemEvent::Resume);
}

void Simulation::draw() {
    parts_->graphics.draw(engine.buildDrawList());
    parts_->graphics.renderer().finish();
}

Screenshot Simulation::screenshot() {
    draw();
    const sdl::Surface picture = parts_->graphics.renderer().readPixels();
    const auto* bytes = static_cast<const std::uint8_t*>(picture->pixels);
    return {
        picture->w, picture->h, {bytes, bytes + static_cast<std::ptrdiff_t>(picture->pitch) * picture->h}};
}

Color Simulation::pixelAt(Vec2 position) {
    // Content coordinates are measured from the screen's origin, then scaled. With an origin at
    // -168 and one pixel per unit, x = 0 is pixel 168.
    const Vec2 pixel =
        (position - Vec2{engine.screen.originX, engine.screen.originY}) * engine.pixelsPerUnit();
    return screenshot().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

} // namespace kipzo
