#pragma once

#include "toolkit/ActionButton.hpp"
#include "toolkit/ToolkitFixture.hpp"

namespace kipzo {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// One finger, and buttons that note their name when they are used.
struct ExtrasFixture : ToolkitFixture {
    Vec2 finger;

    void press(Vec2 at) { sim.touch(TouchPhase::Began, finger = at); }
    void release() { sim.touch(TouchPhase::Ended, finger); }
    /// At once.
    void move(Vec2 by) { sim.touch(TouchPhase::Moved, finger = finger + by); }
    /// That far in each of that many frames.
    void swipe(Vec2 by, int frames) {
        for (int i = 0; i < frames; ++i) {
            move(by);
            sim.step();
        }
    }

    std::unique_ptr<ActionButton> button(const std::string& name, Size size = {200, 100}) {
        auto made = std::make_unique<ActionButton>(
            toolkit, ActionButton::Params{.normal = box(size.width, size.height),
                                          .active = box(size.width, size.height)});
        listen(made->performAction, name);
        return made;
    }

    /// Keeps what is printed from now on.
    const std::vector<std::string>& startLog() {
        engine.debugMode = true;
        return sim.system.log;
    }
};

} // namespace kipzo
