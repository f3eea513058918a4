#pragma once

#include "popups/SceneNames.hpp"
#include "support/Hands.hpp"

#include <gmock/gmock.h>

#include <optional>

namespace kipzo {

/// One installation of the game, which can be launched again and again.
struct Launch : testing::Test {
    TemporaryFolder documents;
    std::optional<Playtest> play;

    void launch(const OutsideServices& services = {}, bool isAndroid = false) {
        play.emplace(Simulation::Options{.documents = documents.path(), .pretendsAndroid = isAndroid},
                     services);
    }

    /// Leaves a saved game behind.
    void save(const UserData& record) {
        launch();
        play->game.userData.initData() = record;
        play->game.userData.saveData();
        play.reset();
    }

    /// What a new launch would find.
    UserData saved() { return Playtest({.documents = documents.path()}).game.userData.loadData(); }

    /// Comes back to a saved game, and waits until the main menu takes touches.
    void openMenu(const UserData& record = {}) {
        save(record);
        launch();
        awaitMenu();
    }

    void awaitMenu() {
        ASSERT_TRUE(reaches(*play, sceneName::mainMenu));
        ASSERT_TRUE(play->runUntil([&] { return !play->game.toolkit.isTouchBlocked(); }, 3s));
    }

    std::string scene() const { return play->engine.scenes.currentName(); }
    std::size_t popupCount() const { return play->game.toolkit.showPopup.popups().size(); }

    /// Runs until the scene is reached, and gives the seconds that it took.
    double secondsUntil(std::string_view next) {
        const Millis start = play->engine.now();
        EXPECT_TRUE(reaches(*play, next));
        return toSeconds(play->engine.now() - start);
    }

    void pressBack() {
        play->pressBack();
        play->run(500ms);
    }
};

} // namespace kipzo
