#include "engine/Engine.hpp"

namespace kipzo {

Engine::Engine(PlatformInterfaces platform, Size contentSize)
    : now_(platform.system.frameClock()), files(platform.files), graphics(platform.graphics),
      system(platform.system), screen(Screen::letterbox(contentSize, graphics.pixelSize())),
      audio(*this, platform.audio), timers(*this), transitions(*this), input(*this), stage(*this),
      scenes(stage.add<Group>(), [this] { audio.forgetDecoded(); }) {
    random.seed(static_cast<std::uint64_t>(system.wallClock().count()));
}

Engine::~Engine() {
    shutDown();
}

void Engine::reseedFromClock() {
    random.seed(static_cast<std::uint64_t>(now_.count()));
}

void Engine::reseedFromWallClock() {
    random.seed(std::chrono::floor<std::chrono::seconds>(system.wallClock()).count());
}

void Engine::step() {
    const Millis before = std::exchange(now_, system.frameClock());
    timers.step();
    transitions.step();
    enterFrame.emit({.time = now_, .elapsed = now_ - before});
    physics.step();
    audio.step();
    freeRemoved();
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Engine::fail(std::exception_ptr error) {
    if (!failure_)
        failure_ = std::move(error);
}

const DrawList& Engine::buildDrawList() {
    const Size pixels = graphics.pixelSize();
    const float xScale = pixels.width / screen.actualWidth;
    const float yScale = pixels.height / screen.actualHeight;
    drawList_.reset(pixels);
    stage.draw(drawList_, {.transform = Transform::of({-screen.originX * xScale, -screen.originY * yScale}, 0,
                                                      xScale, yScale)});
    return drawList_;
}

void Engine::shutDown() {
    stage.removeAllChildren();
    timers.timers_.clear();
    transitions.transitions_.clear();
    freeRemoved();
}

std::size_t Engine::listenerCount() const {
    return enterFrame.listenerCount() + systemEvent.listenerCount() + input.key.listenerCount() +
           input.accelerometer.listenerCount();
}

void Engine::printLine(const std::string& line) {
    system.writeLog(line);
    printed.emit(line);
}

void Engine::freeRemoved() {
    // A destructor may remove further objects.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

} // namespace kipzo
