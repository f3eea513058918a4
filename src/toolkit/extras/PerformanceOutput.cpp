#include "toolkit/extras/PerformanceOutput.hpp"

#include "engine/Shapes.hpp"
#include "toolkit/Toolkit.hpp"

#include <numeric>

namespace kipzo {

namespace {

constexpr Millis window = 2s;
constexpr Color yellow{1, 1, 0, 1};
constexpr Color warningRed{1, 0, 0, 1};

int rateOf(Millis frame) {
    // The hair keeps a frame of exactly 1/60 s from counting as 59.
    return static_cast<int>(1s / std::max(frame, Millis{1}) + 1e-6);
}

} // namespace

PerformanceOutput& PerformanceOutput::of(Toolkit& toolkit) {
    Group& stage = toolkit.engine.stage;
    for (std::size_t i = 0; i < stage.numChildren(); ++i)
        if (auto* overlay = dynamic_cast<PerformanceOutput*>(&stage.child(i)))
            return *overlay;
    return stage.add<PerformanceOutput>(toolkit);
}

PerformanceOutput::PerformanceOutput(Toolkit& toolkit)
    : Group(toolkit.engine),
      memory(add<Text>("0/10", TextStyle{.size = 30 * toolkit.device.deviceScale, .color = yellow})),
      framerate(add<Text>("0", TextStyle{.size = 40 * toolkit.device.deviceScale, .color = warningRed})),
      checkedTime_(engine().now()) {
    auto& background = add<Rectangle>(Size{400, 100}, Color::fromBytes(50, 50, 50));
    background.setScale(toolkit.device.deviceScale);
    background.alpha = 150 / 255.f;
    background.toBack();
    framerate.y = memory.height();
    everyFrame([this](const FrameEvent& frame) { update(frame); });
}

std::string PerformanceOutput::describeMemory(std::size_t bytes) {
    const std::size_t hundredths = bytes / 10'000;
    return fmt::format("Text Mem: {}.{:02} MB", hundredths / 100, hundredths % 100);
}

void PerformanceOutput::update(const FrameEvent& frame) {
    if (hasCome(checkedTime_ + window, frame.time)) {
        const auto count = std::max(1, static_cast<int>(fpsValues_.size()));
        average_ = std::accumulate(fpsValues_.begin(), fpsValues_.end(), 0) / count;
        fpsValues_.clear();
        checkedTime_ = frame.time;
    } else {
        fpsValues_.push_back(rateOf(frame.elapsed));
    }
    framerate.setText(fmt::format("FPS average: {}", average_));
    memory.setText(describeMemory(engine().graphics.textureMemory()));
}

} // namespace kipzo
