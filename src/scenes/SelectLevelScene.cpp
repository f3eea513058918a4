/*
 * Lets the player pick an area to replay from the world map. A press on a region zooms in and
 * reveals the stops on its paths one by one; a press on a stop records the area and opens its
 * scene. The magnifier or the back button zooms out again. The map's currentRegion() tells which
 * of the two views is active, and the touch block keeps a new zoom from starting during a running
 * one.
 */
#include "scenes/SelectLevelScene.hpp"

#include "engine/Shapes.hpp"
#include "popups/AreaAtlases.hpp"
#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/SceneNames.hpp"
#include "popups/SpineStates.hpp"
#include "popups/WorldMap.hpp"
#include "toolkit/ActionButton.hpp"

namespace kipzo {

namespace {

constexpr std::string_view quitAtlas = "popupQuitTexture";

/// Where the magnifier of a zoomed region rests, by shares of the region's size.
constexpr Vec2 glassCorner{0.05f, 0.9f};

// Passes true to play() here, while enter() later calls play() without it on the normal and active
// faces.
DisplayObjectPtr newBackFace(Game& game, std::string_view skeleton) {
    auto face = newSkeleton(game, skeleton, SkeletonScale::Own);
    face->setScale(0.5f);
    face->play(true);
    return face;
}

} // namespace

SelectLevelScene::SelectLevelScene(Game& game) : Scene(game.engine), game_(game) {}

void SelectLevelScene::create() {
    // The area atlases go before the world map is built, so the two sets are not held together.
    unloadAreaAtlases(game_.textures);
    game_.textures.loadAtlas(quitAtlas);
    map_ = add<WorldMap>(game_);
    // The compass lies where the back button comes to rest.
    for (const char* clutter : {"cloudForest", "cloudDesert", "cloud1", "cloud2", "compass"})
        map_->gui.get(clutter).remove();

    createIconButtons();
    for (const Region region : {Region::Forest, Region::Valley, Region::Desert})
        createRegionButton(region);
    createBackButton();
}

bool SelectLevelScene::isSelectable(const Area& area) {
    return area.name != "Valley2" && area.name != "Village2";
}

// Sorts the path items of each area into the view of its region, in the order of `areas`, which is
// the order in which showPath() reveals them. The last item of a path is its icon, so a path needs
// at least one item.
void SelectLevelScene::createIconButtons() {
    for (const Area& area : areas) {
        std::vector<DisplayObject*> path = pathTo(map_->pathGui, area.name);
        // The paths of areas that cannot be chosen are taken off the map, so nothing of them is
        // left to reveal.
        if (!isSelectable(area)) {
            for (DisplayObject* item : path)
                item->remove();
            continue;
        }
        // The button takes the icon's slot in the list. showPath() then hides and shows the
        // button, with the icon inside it.
        path.back() = &createIconButton(*path.back(), area.name);
        std::ranges::copy(path, std::back_inserter(viewOf(area.region).path));
    }
}

Button& SelectLevelScene::createIconButton(DisplayObject& icon, std::string_view areaName) {
    auto face = std::make_unique<Group>(engine());
    // Read before the icon moves into the face, where it is set to the origin. The button then
    // takes over this place, so the picture stays where it was on the map.
    const Vec2 place = icon.position();
    face->insert(icon);
    icon.setPosition({});

    ActionZoomButton& button = map_->pathGui.insert(newZoomButton(game_, std::move(face)));
    // The last stop can be pressed while it still pops in.
    button.updateScale();
    button.setPosition(place);
    // The name is captured as a view, so the text behind it must outlive the button.
    button.performAction.connect(*this, [this, areaName] {
        game_.sounds.playSound("u11");
        gotoMap(areaName);
    });
    return button;
}

void SelectLevelScene::createRegionButton(Region region) {
    const Rect holder = map_->regionHolder(region);
    // An invisible rectangle of the region's size catches the press, as the region's picture is
    // part of the map and no button.
    auto area = std::make_unique<Rectangle>(engine(), holder.size(), transparent);
    area->isHitTestable = true;
    auto& button =
        map_->gui.add<ActionButton>(game_.toolkit, ActionButton::Params{.normal = std::move(area)});
    // There is no separate pressed look, so the active state reuses the normal one.
    button.copyDisplayState("normal", "active");
    button.name = fmt::format("btn{}", regionName(region));
    button.setPosition(holder.center());
    // Sent behind the rest of the map's interface, so that this large area does not cover smaller
    // things lying over it.
    button.toBack();
    button.performAction.connect(*this, [this, region] {
        if (!map_->currentRegion() && !game_.toolkit.isTouchBlocked())
            zoomInRegion(region);
    });

    // The magnifier has two states: a plain animation while the whole map shows, and a zoom-out
    // button once its region is enlarged.
    auto& glass = map_->gui.add<Widget>();
    glass.name = fmt::format("glass{}", regionName(region));
    glass.addDisplayState("normal", map_->newAnimation("zoomIn"));
    Button& zoomOut = glass.addDisplayState("button", newZoomButton(game_, map_->newAnimation("zoomOut")));
    glass.setDisplayState("normal");
    glass.setPosition(holder.center());
    zoomOut.performAction.connect(*this, [this] {
        if (!map_->currentRegion() || game_.toolkit.isTouchBlocked())
            return;
        game_.sounds.playSound("u21");
        zoomOutRegion();
    });
    viewOf(region).glass = glass;
}

// The disabled face doubles as the arrival animation: the button starts disabled, 250 beyond the
// right edge, and enter() brings it to 100 inside that edge.
void SelectLevelScene::createBackButton() {
    btnBack_ = add<ActionButton>(
        game_.toolkit, ActionButton::Params{.normal = newBackFace(game_, "button_back_normal_spine"),
                                            .active = newBackFace(game_, "button_back_action_spine"),
                                            .disabled = newBackFace(game_, "button_back_start_spine")});
    btnBack_->name = "btnBack";
    btnBack_->setEnabled(false);
    btnBack_->setPosition({game_.screen.visible().right + 250, 100});
    btnBack_->performAction.connect(*this, [this] { onPressBack(false); });
}

void SelectLevelScene::didShow() {
    enter();
}

void SelectLevelScene::didHide() {
    // The back button's: kept, it would stay beside every stage played from here. The cards that draw from
    // it load it again.
    game_.textures.unloadAtlas(quitAtlas);
}

Task SelectLevelScene::enter() {
    co_await game_.iris.reopen();
    game_.toolkit.setDisableTouch(false, "select level");

    auto& arriving = btnBack_->state<SpineObject>("disabled");
    arriving.stepInRealTime();
    co_await btnBack_->transitionTo(
        {.x = game_.screen.visible().right - 100, .time = 750ms, .easing = easing::inQuad});
    arriving.play(true);
    // Gives the arrival animation its time before the button is enabled. With the slide of 750 ms,
    // the button works 2750 ms after it set off.
    co_await wait(2000ms);
    for (const char* stateName : {"normal", "active"}) {
        auto& face = btnBack_->state<SpineObject>(stateName);
        face.play();
        face.stepInRealTime();
    }
    btnBack_->setEnabled(true);
}

// Goes back one level at a time: from a region to the whole map, and from there to the main menu.
// A press during a blocked stretch is dropped, not kept for later.
void SelectLevelScene::onPressBack(bool) {
    if (game_.toolkit.isTouchBlocked())
        return;
    if (map_->currentRegion())
        zoomOutRegion();
    else
        engine().scenes.gotoScene(sceneName::mainMenu);
}

// The glass and the map move together over WorldMap::zoomTime. The block lasts until the last stop
// is revealed, so zooming out cannot cut into showPath().
Task SelectLevelScene::zoomInRegion(Region region) {
    game_.sounds.playSound("u22");
    game_.toolkit.setDisableTouch(true, "zoom in");
    const Rect holder = map_->regionHolder(region);
    Widget& glass = *viewOf(region).glass;
    // In a holder at left 200 and top 100, 400 wide and 300 high, the glass comes to rest at x 220
    // and y 370.
    glass
        .transitionTo({.x = holder.left + glassCorner.x * holder.width(),
                       .y = holder.top + glassCorner.y * holder.height(),
                       .scale = 0.5f,
                       .time = WorldMap::zoomTime,
                       .easing = easing::inQuad})
        .then([&glass] { glass.setDisplayState("button"); });

    co_await map_->zoomInRegion(region);
    co_await showPath(region);
    game_.toolkit.setDisableTouch(false, "zoom in");
}

Task SelectLevelScene::showPath(Region region) {
    // Showing pathGui would bring up the stops of all regions at once, so every item is hidden
    // first.
    for (const RegionView& view : regions_)
        for (DisplayObject* item : view.path)
            item->isVisible = false;
    map_->pathGui.show();

    for (DisplayObject* item : viewOf(region).path) {
        co_await wait(150ms);
        item->isVisible = true;
        game_.sounds.playSound("u37");
        // Not awaited, so the pops overlap: items start 150 ms apart while each takes 250 ms. Five
        // items are all started after 750 ms.
        game_.toolkit.effect.zoomInAppear(*item, 250ms);
    }
}

// Needs a zoomed region, since currentRegion() is dereferenced; both callers check that first.
Task SelectLevelScene::zoomOutRegion() {
    game_.toolkit.setDisableTouch(true, "zoom out");
    // Copied before the map starts to zoom out, as the holder and the glass are looked up by it.
    const Region region = *map_->currentRegion();
    const Vec2 middle = map_->regionHolder(region).center();
    Widget& glass = *viewOf(region).glass;
    glass
        .transitionTo(
            {.x = middle.x, .y = middle.y, .scale = 1, .time = WorldMap::zoomTime, .easing = easing::outQuad})
        .then([&glass] { glass.setDisplayState("normal"); });

    co_await map_->zoomOutRegion();
    game_.toolkit.setDisableTouch(false, "zoom out");
}

// The chosen area is recorded first, because the scene to open is then derived from the current
// map in the user data.
void SelectLevelScene::gotoMap(std::string_view areaName) {
    game_.progress.achievements.checkAchievement(Achievement::IM_BACK);
    game_.userData.setMapToGo(areaName);
    // The scene goes at once, so a second stop cannot report, and the touch block is the level's from here
    // on.
    engine().scenes.gotoScene(sceneOfMap(game_.userData.getCurrentMap()));
}

} // namespace kipzo
