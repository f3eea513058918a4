#pragma once

#include "engine/Group.hpp"
#include "engine/Text.hpp"

namespace kipzo {

class Toolkit;

/// An overlay, centred on its origin, with the average frame rate and the texture memory in use.
class PerformanceOutput : public Group {
public:
    /// The overlay on the stage, made by the first call.
    static PerformanceOutput& of(Toolkit& toolkit);

    explicit PerformanceOutput(Toolkit& toolkit);

    Text& memory;
    Text& framerate;

    static std::string describeMemory(std::size_t bytes);

private:
    void update(const FrameEvent& frame);

    std::vector<int> fpsValues_;
    Millis checkedTime_;
    int average_ = 0;
};

} // namespace kipzo
