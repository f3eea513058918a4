#pragma once

#include "scenes/Preload.hpp"
#include "support/Hands.hpp"
#include "toolkit/Popup.hpp"

#include <gmock/gmock.h>

namespace kipzo {

/// The game with its real resources, as it is after loading but on an empty scene.
struct GameFixture : testing::Test {
    explicit GameFixture(const OutsideServices& services = {}) : play({}, services) {
        stubScene("Blank");
        play.engine.scenes.gotoScene("Blank");
        loadResource(game);
        play.sounds.clear();
    }

    Playtest play;
    Game& game = play.game;
    Group& stage = play.engine.stage;
    std::vector<std::string> events;

    void listen(Signal<>& signal, const std::string& event) {
        signal.connect(stage, [this, event] { events.push_back(event); });
    }

    /// Makes a popup and runs until it is up.
    template <class T, class... Args>
    Ref<T> open(Args... args) {
        T& popup = stage.add<T>(game, args...);
        popup.show();
        play.run(350ms);
        return popup;
    }

    bool isShown(std::string_view name) { return findNamed(play, name) != nullptr; }

    /// Taps a visible object, and by default waits long enough for a bounce and a popup's hiding.
    void press(std::string_view name, Millis thenRun = 450ms) {
        const DisplayObject* object = findNamed(play, name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        play.tap(*object);
        play.run(thenRun);
    }

    void pressBack(Millis thenRun = 250ms) {
        play.pressBack();
        play.run(thenRun);
    }

    /// How long a task takes, in milliseconds. Every step of a sequence ends on a frame, so it runs a little
    /// late.
    double timeOf(const Task& task) {
        const Millis start = play.engine.now();
        EXPECT_TRUE(play.runUntil([&] { return task.await_ready(); }, 30s));
        return (play.engine.now() - start).count();
    }

    static auto takesAbout(double milliseconds) {
        return testing::AllOf(testing::Ge(milliseconds - 1), testing::Le(milliseconds + 150));
    }

    /// Adds an empty scene.
    void stubScene(std::string_view name) {
        play.engine.scenes.add(std::string(name), [this] { return std::make_unique<Scene>(play.engine); });
    }
};

} // namespace kipzo
