#pragma once

#include "entities/markers/Gate.hpp"

namespace kipzo {

class StageEndPopup;

/// The exit of a level. It grants a life, shows the popups that the stage's end calls for, and sends the game
/// on.
///
/// Level data: `nextMap`; `noActive`, to stay closed although it has one; `isLevelComplete`.
class Portal : public Gate {
public:
    Portal(LevelMap& levelMap, const LevelNode& node);

    /// Null in a level without one.
    static Portal* of(const LevelMap& map);

    std::optional<std::string> nextMap;

    /// Opens it, towards the given map or the one it has. An open portal keeps its own.
    void active(std::optional<std::string> towards = {});

    void onLevelBuilt() override;

protected:
    void onEntered(Player& hero) override { leave(hero); }

private:
    Task leave(Player& hero);
    void countAchievements();
    Task showCard(StageEndPopup& card);

    bool isLevelComplete_;
};

} // namespace kipzo
