#pragma once

#include "playtest/FindShown.hpp"
#include "playtest/Playtest.hpp"

#include <gtest/gtest.h>

namespace kipzo {

inline bool reaches(Playtest& playtest, std::string_view scene) {
    return playtest.runUntil([&] { return playtest.engine.scenes.currentName() == scene; }, 2min);
}

/// The visible object of that name, or null.
inline DisplayObject* findNamed(Playtest& playtest, std::string_view name) {
    for (DisplayObject* object : findShown<DisplayObject>(playtest.engine.stage))
        if (object->name == name)
            return object;
    return nullptr;
}

/// Waits until a button of that name can be pressed, and presses it.
inline void press(Playtest& playtest, std::string_view name) {
    const auto isReady = [&] { return findNamed(playtest, name) && !playtest.game.toolkit.isTouchBlocked(); };
    ASSERT_TRUE(playtest.runUntil(isReady, 1min)) << name;
    playtest.run(2s);
    playtest.tap(*findNamed(playtest, name));
}

/// Rests a second finger on a button while something else happens, and then lifts it.
inline void holdDuring(Playtest& playtest, std::string_view name, const Callback& meanwhile) {
    constexpr TouchId finger = 7;
    const DisplayObject* button = findNamed(playtest, name);
    ASSERT_NE(button, nullptr) << name;
    const Vec2 place = button->contentBounds().center();
    playtest.touch(TouchPhase::Began, place, finger);
    meanwhile();
    playtest.touch(TouchPhase::Ended, place, finger);
}

} // namespace kipzo
