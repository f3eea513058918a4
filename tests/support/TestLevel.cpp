/*
 * Compiles a stage written as text into a level and starts a game on it. The text goes through the
 * same baking steps as a stage file, and the result is added as the map's resource before the map
 * begins. The constructor returns once the hero has appeared, with the records of sounds and
 * reports empty.
 */
#include "support/TestLevel.hpp"

#include "bake/Steps.hpp"
#include "bake/stage/Stage.hpp"
#include "popups/AreaAtlases.hpp"

#include <fstream>

namespace kipzo {

namespace {

// The order of the members matters: the bakery writes into the scratch folder, and the art and the
// prefabs are read through the bakery.
struct Content {
    TemporaryFolder scratch;
    bake::Bakery bakery{{KIPZO_CONTENT_DIR, scratch.path() / "resources", bake::defaultCache()}};
    bake::Art art = bake::bakeArt(bakery);
    bake::Prefabs prefabs = bake::readPrefabs(bakery);
};

} // namespace

std::string compileStage(std::string_view stage) {
    // Made at the first call and kept for the whole run, so the art is baked once and not for each
    // level.
    static const Content content;
    const auto file = content.scratch.path() / "test.stage";
    // Counts only at the start of a line. A stage without a spawn of its own gets the default one.
    const bool hasSpawn = stage.starts_with("spawn ") || stage.find("\nspawn ") != std::string_view::npos;
    // The stream is a temporary, so the file is closed and complete before it is read below.
    std::ofstream(file) << "valley_noon 0 0\n" << (hasSpawn ? "" : "spawn 400 -330\n") << stage << '\n';
    return bake::writeLevel(bake::readStage(file, content.prefabs, content.art));
}

TestLevel::TestLevel(std::string_view stage, const Setup& setup) : Playtest(setup.options, setup.services) {
    addResource(fmt::format("MapData/{}.block", setup.mapKey), compileStage(stage));
    passStartUp();
    for (const SkillKind skill : setup.skills)
        game.userData.addSkill(skill);
    beginMap(setup.mapKey);
    for (const std::string_view area : {"Valley", "Forest", "Desert"})
        for (const std::string_view atlas : areaAtlases(area))
            if (engine.files.exists(fmt::format("gfx/hd/{}.png", atlas)))
                game.textures.loadAtlas(atlas);
    if (!runUntilHeroAppears())
        throw Error(system.alerts.back().message);
    sounds.clear();
    analytics.clear();
}

void TestLevel::dropHero(Vec2 place) {
    player().arriveAt(place);
    // Centers the view on the place, but y grows downwards, so the smaller value keeps the camera
    // from sinking below one screen height above y = 0.
    map()->camera().setLoc({place.x - engine.screen.center().x,
                            std::min(place.y - engine.screen.center().y, -engine.screen.contentHeight)});
    player().update(0, engine.now());
}

} // namespace kipzo
