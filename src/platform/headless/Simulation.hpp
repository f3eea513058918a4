#pragma once

#include "engine/Engine.hpp"

#include <filesystem>

namespace kipzo {

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Clocks that move only when they are told to, and native services that take notes.
class HeadlessSystem : public System {
public:
    /// The seed shifts both clocks, and with them every random draw.
    explicit HeadlessSystem(unsigned seed) : start_(Millis{1001} * seed) {}

    Millis frameClock() const override { return start_ + frameTime * frames; }
    Millis wallClock() const override { return 1'700'000'000s + frameClock(); }
    bool isAndroid() const override { return pretendsAndroid; }

    void showAlert(Alert alert, std::function<void(int)> onDismiss = {}) override;
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void requestExit() override { isExitRequested = true; }
    void setImmersive() override { ++immersiveRequests; }
    void hideStatusBar() override {}
    void keepScreenOn() override {}
    void setActivityIndicator(bool isShown) override { showsActivity = isShown; }
    void writeLog(std::string_view line) override { log.emplace_back(line); }

    /// Presses the first button of every open alert. Each frame begins with this.
    void dismissAlerts();

    long frames = 0;
    bool pretendsAndroid = false;
    std::vector<Alert> alerts;
    std::vector<std::string> openedUrls;
    std::vector<std::string> log;
    bool isExitRequested = false;
    bool showsActivity = false;
    int immersiveRequests = 0;

private:
    Millis start_;
    std::vector<std::function<void(int)>> onDismiss_;
};

/// What the screen showed.
struct Screenshot {
    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha of each pixel, row by row.
    std::vector<std::uint8_t> bytes;

    Color pixel(int x, int y) const;
    void save(const std::filesystem::path& pngFile) const;
};

/// An engine without a window, sound or real time, with a player's hands. Every frame is exactly 1/60 s, and
/// nothing is decoded or drawn before the first screenshot.
class Simulation {
public:
    struct Options {
        /// Searched before the resources beside the program.
        std::vector<std::filesystem::path> resources;
        /// By default a fresh temporary folder.
        std::filesystem::path documents;
        Size pixels{1136, 640};
        Size content{800, 640};
        unsigned seed = 0;
        bool pretendsAndroid = false;
        /// Without one, `tilt` leans nothing, as on a desktop.
        bool hasTiltSensor = true;
    };

    Simulation() : Simulation(Options{}) {}
    explicit Simulation(const Options& options);
    ~Simulation();

    HeadlessSystem system;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;

public:
    Engine engine;

    /// The sensor's `yRaw`, sent before every frame unless keys or the stick lean: -0.25 is full speed to
    /// the right.
    float tilt = 0;
    /// The short names of the effects and tunes started so far.
    std::vector<std::string> sounds;

    const std::filesystem::path& documents() const;
    /// Makes a resource for this simulation alone, in front of any other of that name.
    void addResource(const std::string& name, std::string_view content);

    void step();
    /// Whole frames, until at least that much time has passed.
    void run(Millis time);
    /// Says whether the condition came true within the limit.
    bool runUntil(const std::function<bool()>& condition, Millis limit);

    /// Positions are in content coordinates. None of these lets time pass.
    void touch(TouchPhase phase, Vec2 position, TouchId id = 0);
    void tap(Vec2 position, TouchId id = 0);
    /// A click of the mouse, which is a finger of its own.
    void click(Vec2 position);
    void tap(const DisplayObject& object) { tap(object.contentBounds().center()); }
    void pressBack();
    /// A key or a pad button by SDL's name, as the window hears it. Throws for a name SDL does not know.
    void key(const std::string& name, bool isDown);
    void padButton(const std::string& name, bool isDown);
    /// The pad's left stick, from -1 (left) to 1. While it is out of its dead zone it wins over `tilt`.
    void stick(float x);
    void setTiltSensor(bool hasSensor) { engine.input.setTiltSensor(hasSensor); }
    void suspend();
    void resume();

    /// Draws the frame, and waits until the last pixel is done.
    void draw();
    Screenshot screenshot();
    void shot(const std::filesystem::path& pngFile) { screenshot().save(pngFile); }
    /// The colour on the screen at a point of the content area.
    Color pixelAt(Vec2 position);

private:
    Owner listening_;
};

} // namespace kipzo
