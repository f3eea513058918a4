#pragma once

#include "engine/Task.hpp"

#include <string>

namespace kipzo {

/// What a level asks of the scene that shows it. A scene that lacks a control or a prop ignores its call.
class LevelHost {
public:
    /// Saves the HUD's lives and stars and builds the given map in this scene. The asking map is removed at
    /// once.
    virtual void gotoNextQuest(std::string mapKey) = 0;

    virtual void highlightPinwheelButton() = 0;
    virtual void checkSkillButtons() = 0;

    /// The end of the hero's death: refills the pinwheel's mana, closes the pause popup if that is open, and
    /// calls back, a tick later at the earliest.
    virtual void prepareRespawn(Callback onReady) = 0;

    /// The scorpion arena's thunder strike.
    virtual void attackBoss() {}
    /// Loads the hero's cannon in the goblin's arena.
    virtual void reloadCannon() {}

protected:
    ~LevelHost() = default;
};

} // namespace kipzo
