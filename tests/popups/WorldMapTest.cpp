/*
 * Sends the hero between stops of the world map and checks the kind of travel, its length, the
 * fogs and stops on show, and which atlases stay loaded. A trip has two steps: createPath()
 * chooses the travel and sets the scene, then initMark() plays it. The last test reaches the same
 * map through the pause menu's popup, which takes its stop from the user data.
 */
#include "popups/AreaAtlases.hpp"
#include "popups/GameFixture.hpp"
#include "popups/MapIngamePopup.hpp"
#include "popups/SpineStates.hpp"
#include "popups/WorldPreview.hpp"

namespace kipzo {

namespace {

using Travel = WorldPreview::Travel;

struct WorldMapTest : GameFixture {
    Ref<WorldPreview> map;

    // Replaces the map left by an earlier call, if it still exists, and returns the travel chosen
    // for the pair. Nothing has been played yet, so view() right after this gives the state before
    // the trip.
    Travel prepare(std::string_view from, std::string_view to) {
        if (map)
            map->remove();
        map = stage.add<WorldPreview>(game);
        map->transCloud(true);
        return map->createPath(MapRecord::fromKey(from), MapRecord::fromKey(to));
    }

    /// The fogs on show, and the last stop on show in the zoomed region.
    std::string view() {
        // Later areas overwrite earlier ones, so the last in the order of areas remains. With no
        // stop on show the text ends at the comma, as in "forest fog, desert fog, ".
        std::string lastStop;
        for (const Area& area : areas)
            if (area.region == map->currentRegion() && isShown(fmt::format("{}_icon", area.name)))
                lastStop = area.name;
        return fmt::format("{}{}{}", isShown("cloudForest") ? "forest fog, " : "",
                           isShown("cloudDesert") ? "desert fog, " : "", lastStop);
    }
};

TEST_F(WorldMapTest, EachTravelTakesItsTimeAndBringsTheHeroToItsStop) {
    // Times are in milliseconds. The sums come to 2200 + 1900 = 4100 and 1000 + 1650 + 1750 + 750
    // = 5150, and takesAbout() allows 150 more for steps that end on a frame.
    const struct {
        const char* from;
        const char* to;
        Travel travel;
        double time;
        const char* before;
        const char* after;
    } trips[]{
        {"Sky 1", "Tutorial 1", Travel::FlyIn, 4250, "forest fog, desert fog, ",
         "forest fog, desert fog, Tutorial"},
        {"Valley 3", "GiantFrogBoss 1", Travel::Reveal, 4 * 550 + 1900, "forest fog, desert fog, Valley",
         "forest fog, desert fog, GiantFrogBoss"},
        {"Village2 1", "Forest 1", Travel::Unlock, 9500, "forest fog, desert fog, ", "desert fog, Forest"},
        {"Forest 1", "Forest 2", Travel::AreaPath, 1000 + 1650 + 7 * 250 + 750, "desert fog, Forest",
         "desert fog, Forest"},
        {"Witch 1", "Desert 1", Travel::Unlock, 9500, "desert fog, ", "Desert"},
        {"DeathSand 2", "DeathSand 1", Travel::Bounce, 2500, "DeathSand", "DeathSand"},
    };
    for (const auto& trip : trips) {
        SCOPED_TRACE(trip.to);
        EXPECT_EQ(prepare(trip.from, trip.to), trip.travel);
        EXPECT_EQ(view(), trip.before);
        EXPECT_THAT(timeOf(map->initMark()), takesAbout(trip.time));
        EXPECT_EQ(view(), trip.after);
        EXPECT_EQ(map->label->alpha, trip.travel == Travel::FlyIn ? 0 : 1);
        EXPECT_TRUE(game.toolkit.showPopup.empty());
    }
}

TEST_F(WorldMapTest, EveryStepOfTheJourneyEndsInSightWithoutTheAtlasesOfAnyArea) {
    const Rect narrowestScreen = Rect::at({}, {800, 640});
    std::string from = "Sky 1";
    for (const MapRecord& to : allStages()) {
        SCOPED_TRACE(to.key());
        // exchange() hands over the previous stage and stores this one as the start of the next
        // trip, so the journey is walked stage by stage.
        EXPECT_NE(prepare(std::exchange(from, to.key()), to.key()), Travel::Bounce);
        timeOf(map->initMark());

        const Vec2 stop = map->pathGui.get(to.name + "_icon").localToContent();
        EXPECT_LT((map->anim->localToContent() - stop).length(), 1);
        // The union stays equal to the screen only if the label lies wholly inside it.
        EXPECT_EQ(narrowestScreen.united(map->label->contentBounds()), narrowestScreen);
        for (const Area& area : areas)
            for (const std::string_view atlas : areaAtlases(area.name))
                EXPECT_FALSE(game.textures.isLoaded(atlas)) << atlas;
    }
}

TEST_F(WorldMapTest, ItsAtlasesAreLoadedOnlyWhileSomeMapIsLeft) {
    const auto isLoaded = [this] { return game.textures.isLoaded("worldPreview1"); };
    EXPECT_FALSE(isLoaded());
    Ref<WorldPreview> first = stage.add<WorldPreview>(game);
    Ref<MapIngamePopup> second = open<MapIngamePopup>();
    first->remove();
    // The wait gives a release time to show: the atlases must outlive the first map because the
    // popup's map still needs them.
    play.run(100ms);
    EXPECT_TRUE(isLoaded());
    EXPECT_NO_THROW(stage.add<WorldPreview>(game).remove());
    second->remove();
    play.run(100ms);
    EXPECT_FALSE(isLoaded());
    EXPECT_TRUE(prepare("Valley 1", "Valley 2") == Travel::AreaPath && isLoaded());
}

TEST_F(WorldMapTest, ACompletedGameHasNoFogAndNoFirstFlight) {
    game.userData.setCompleted();
    EXPECT_EQ(prepare("Tutorial 1", "Tutorial 1"), Travel::Bounce);
    EXPECT_EQ(view(), "Tutorial");
    EXPECT_EQ(prepare("Village2 1", "Forest 1"), Travel::Bounce);
}

TEST_F(WorldMapTest, StopsDoNotShowThroughFog) {
    prepare("Valley 2", "Valley 1");
    EXPECT_FALSE(isShown("Forest_icon"));
    prepare("Desert 2", "Desert 1");
    EXPECT_TRUE(isShown("Witch_icon"));
}

TEST_F(WorldMapTest, CloudsCrossTheScreenAndComeRoundAgain) {
    map = stage.add<WorldPreview>(game);
    map->transCloud(true);
    for (const auto& [name, direction] : {std::pair{"cloud1", -1}, {"cloud2", 1}}) {
        const DisplayObject& cloud = map->gui.get(name);
        // Becomes true at the first step against the cloud's own direction. For cloud1 a move from
        // 100 to 98 gives -1 * -2 = 2, while a jump to 900 gives -1 * 802, which is below zero.
        const auto hasWrapped = [&, sign = direction, lastX = cloud.x]() mutable {
            return sign * (cloud.x - std::exchange(lastX, cloud.x)) < 0;
        };
        ASSERT_TRUE(play.runUntil(hasWrapped, 300s));
        // With a screen 800 wide and a cloud of 200, cloud1 starts again at 400 + 500 = 900 and
        // cloud2 at 400 - 500 = -100.
        EXPECT_NEAR(cloud.x, 400 - direction * (game.screen.actualWidth + cloud.contentWidth()) / 2, 1);
    }
}

TEST_F(WorldMapTest, ThePauseMenusMapClosesOnlyAfterItsZoomAndFollowsTheHero) {
    game.userData.setCurrentMap("Valley 2");
    const auto popup = open<MapIngamePopup>();
    map = popup->worldPreview;
    // This tap and the back key fall within the zoom and must be ignored; had either closed the
    // popup, view() below would find nothing.
    play.tap({400, 320});
    pressBack(1600ms);
    EXPECT_EQ(view(), "forest fog, desert fog, Valley");
    play.tap({400, 320});
    play.run(250ms);
    EXPECT_FALSE(popup->isVisible);

    game.userData.setCurrentMap("Garden 1");
    popup->show();
    play.run(1900ms);
    EXPECT_EQ(view(), "forest fog, desert fog, Garden");
    EXPECT_EQ(map->mark->position(), map->gui.point("GardenHolder"));
    pressBack();
    EXPECT_FALSE(popup->isVisible);
    EXPECT_FALSE(game.toolkit.isTouchBlocked());
}

} // namespace

} // namespace kipzo
