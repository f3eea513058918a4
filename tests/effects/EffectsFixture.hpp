#pragma once

#include "effects/FrameSource.hpp"
#include "platform/headless/Simulation.hpp"

#include <gmock/gmock.h>

namespace kipzo {

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return (arg - Vec2{float(x), float(y)}).length() < 0.05f;
}

/// A simulation that prints, and an atlas in which every name is a picture of 20 by 10 on a texture of its
/// own.
class EffectsFixture : public testing::Test {
protected:
    struct NamedTexture : Texture {
        explicit NamedTexture(std::string picture) : name(std::move(picture)) {}
        Size size() const override { return {20, 10}; }
        std::string name;
    };

    EffectsFixture() { engine.debugMode = true; }

    /// The pictures on the screen, back to front.
    std::vector<std::string> drawn() {
        std::vector<std::string> names;
        const DrawList& list = engine.buildDrawList();
        for (const auto& command : list.commands())
            if (const auto* batch = std::get_if<DrawList::Batch>(&command); batch && batch->texture)
                names.insert(names.end(), list.indicesOf(*batch).size() / 6,
                             static_cast<const NamedTexture*>(batch->texture)->name);
        return names;
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            sim.step();
    }

    std::vector<std::string> takeLog() { return std::exchange(sim.system.log, {}); }

    Simulation sim{{.pixels = {800, 640}}};
    Engine& engine = sim.engine;
    std::vector<std::string> askedFrames;
    FrameSource frames = [this](const std::string& name) {
        askedFrames.push_back(name);
        return Frame::whole(std::make_shared<NamedTexture>(name));
    };
};

} // namespace kipzo
