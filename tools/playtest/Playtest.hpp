#pragma once

#include "app/App.hpp"
#include "level/LevelMap.hpp"
#include "platform/headless/Simulation.hpp"

namespace kipzo {

class LevelScene;

/// The real game, from its start-up, on the headless platform. `kipzo-playtest` and the tests both drive one.
class Playtest : public Simulation {
public:
    explicit Playtest(const Options& options = {}, const OutsideServices& services = {});

    App app;
    Game& game;

    std::vector<AnalyticsEvent> analytics;
    /// The one that the options gave.
    const unsigned seed;
    /// Times that the hero has died since the start.
    int deaths = 0;

    /// Null outside a level scene; the map is also null during a build.
    LevelScene* levelScene() const;
    LevelMap* map() const;
    Player* hero() const;

    /// Runs until the loading scene has been left.
    void passStartUp();

    /// Makes the key the current map, enters its scene, and runs until the hero has appeared. False when the
    /// build has failed instead.
    bool enterMap(std::string_view mapKey);
    /// The same, with the skills that the bosses before the stage teach, as a player who has come that far
    /// has them.
    bool enterStageOfJourney(std::string_view mapKey);
    /// The two halves of that.
    void beginMap(std::string_view mapKey);
    bool runUntilHeroAppears();

    /// One line of JSON. Its sounds, analytics and alerts are those since the last call.
    std::string state();

private:
    Owner listening_;
    /// The hero of the last frame, and its map; a hero is taken from its map only by its death.
    const Player* watchedHero_ = nullptr;
    const LevelMap* watchedMap_ = nullptr;
};

} // namespace kipzo
