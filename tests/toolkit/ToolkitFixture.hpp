#pragma once

#include "engine/Shapes.hpp"
#include "platform/headless/Simulation.hpp"
#include "toolkit/Toolkit.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace kipzo {

/// A toolkit on a headless engine that sees 1136 x 640, with a list of what happened.
struct ToolkitFixture : testing::Test {
    Simulation sim;
    Engine& engine = sim.engine;
    Toolkit toolkit{engine};
    Group& stage = engine.stage;
    std::vector<std::string> events;

    DisplayObjectPtr box(float width = 100, float height = 40) {
        return std::make_unique<Rectangle>(engine, Size{width, height});
    }

    Callback note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    template <class... Args>
    void listen(Signal<Args...>& signal, const std::string& event) {
        signal.connect(toolkit, note(event));
    }

    /// What has happened since the last call.
    std::vector<std::string> news() { return std::exchange(events, {}); }

    /// An atlas with an empty image, from its frame table and its animation table.
    void addAtlas(const std::string& name, std::string_view frames, std::string_view animations = {}) {
        constexpr int side = 128;
        const TemporaryFolder folder;
        Screenshot{side, side, std::vector<std::uint8_t>(side * side * 4)}.save(folder.path() / "atlas.png");
        std::ifstream image(folder.path() / "atlas.png", std::ios::binary);
        sim.addResource("gfx/hd/" + name + ".png", std::string(std::istreambuf_iterator<char>(image), {}));
        sim.addResource("gfx/" + name + "_hd.json", frames);
        if (!animations.empty())
            sim.addResource("gfx/" + name + "_anim.json", animations);
    }
};

inline auto failsWith(const std::string& message) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(message));
}

} // namespace kipzo
