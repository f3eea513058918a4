#pragma once

#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"
#include "playtest/Playtest.hpp"

namespace kipzo {

/// The level file of a stage written as in content/stages, with the game's own prefabs. The backdrop stands
/// at 0 0 and the hero spawns at 400 -330, unless the stage has a "spawn" of its own.
std::string compileStage(std::string_view stage);

/// The real game, playing a small stage that the test brings along:
///
///     TestLevel level("meadow -400..2000 -110\n snail 0 0 name snail");
///     level.dropHero({800, -400});
///     level.run(1s);
class TestLevel : public Playtest {
public:
    struct Setup {
        /// The stage that it stands in for, which decides the scene and the controls.
        std::string mapKey = "Valley 3";
        std::vector<SkillKind> skills;
        Options options;
        OutsideServices services;
    };

    /// Runs until the hero has appeared, and forgets the sounds and analytics up to there. The pictures of
    /// all three regions are loaded. Throws when the build fails.
    explicit TestLevel(std::string_view stage) : TestLevel(stage, Setup{}) {}
    TestLevel(std::string_view stage, const Setup& setup);

    /// All three throw when there is none.
    Player& player() const { return *map()->player; }
    LifeBar& hud() const { return *map()->lifeBar; }
    template <class T = Entity>
    T& named(std::string_view name) const {
        return map()->require<T>(name);
    }

    /// Everything of that class that is in the level now.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const Ref<Entity>& entity : map()->entities())
            if (T* match = dynamic_cast<T*>(entity.get()))
                found.push_back(match);
        return found;
    }

    /// The milliseconds until the condition holds; infinite if it has not within half a minute.
    double timeUntil(const std::function<bool()>& condition) {
        const Millis start = engine.now();
        return runUntil(condition, 30s) ? (engine.now() - start).count() : HUGE_VAL;
    }

    int health() const { return hud().currentLife(); }
    bool heard(std::string_view sound) const { return std::ranges::count(sounds, sound) > 0; }

    /// Lets the hero fall from that point, with the camera on it.
    void dropHero(Vec2 place);

protected:
    /// Stops after the start-up, for a fixture that enters one of the game's own levels.
    explicit TestLevel(const Options& options) : Playtest(options) { passStartUp(); }
};

} // namespace kipzo
