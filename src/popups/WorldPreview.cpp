/*
 * Plays the hero's journey between two stages on the world map. createPath stores both records,
 * places hero and label, chooses a travel and sets the starting view; initMark then runs the
 * coroutine for that travel. createMark is a separate entry that puts a head on a single map
 * instead. The fog's visibility is shared state: checkCloud and liftFog clear it, and
 * checkPathIconsAndDots reads it to decide which stops may show, so the fog must be settled first.
 */
#include "popups/WorldPreview.hpp"

#include "popups/Game.hpp"
#include "popups/PopupWorldPreview.hpp"
#include "popups/SpineStates.hpp"

namespace kipzo {

namespace {

constexpr DriftingCloud::Course westward{.direction = -1, .startShift = {-100, 0}, .heightShift = {0, 100}};
constexpr DriftingCloud::Course eastward{
    .direction = 1, .startShift = {-100, 100}, .heightShift = {-100, 100}};

constexpr float heroScale = 0.245f;
constexpr float markScale = 0.25f;
constexpr float labelScale = 0.7f;

constexpr Millis takeOffTime = 1000ms;
constexpr Millis landingTime = 750ms;
constexpr Millis dotInterval = 200ms;
constexpr Millis dotPopTime = 400ms;
constexpr Millis springStep = 300ms;
constexpr Millis glowStep = 500ms;

Region requireRegion(std::string_view areaName) {
    if (const auto region = regionOf(areaName))
        return *region;
    throw Error(fmt::format("The world map has no area {}", areaName));
}

// Neighbouring areas are neighbouring array elements, so the next one is simply left + 1. An
// unknown starting area gives false.
bool isNextArea(std::string_view from, std::string_view to) {
    const Area* left = findArea(from);
    return left && findArea(to) == left + 1;
}

} // namespace

WorldPreview::WorldPreview(Game& game)
    : WorldMap(game), clouds_{DriftingCloud(gui.get("cloud1"), westward),
                              DriftingCloud(gui.get("cloud2"), eastward)} {
    if (game.userData.getIsCompleted())
        fogOf(Region::Forest).isVisible = fogOf(Region::Desert).isVisible = false;
}

void WorldPreview::transCloud(bool isOn) {
    // Disconnecting first means that switching on twice still leaves one listener, and the clouds
    // do not drift at double speed.
    updateCloud_.disconnect();
    if (isOn)
        updateCloud_ = everyFrame([this](const FrameEvent& frame) {
            for (DriftingCloud& cloud : clouds_)
                cloud.drift(frame.elapsed);
        });
}

WorldPreview::Travel WorldPreview::createPath(const MapRecord& pre, const MapRecord& cur) {
    from_ = pre;
    to_ = cur;

    const Vec2 start = holderOf(pre.name);
    const Vec2 goal = holderOf(cur.name);
    createHero(start, goal);
    // With the start at y 200, a goal at y 150 puts the label at 110, and a goal at 250 puts it at
    // 284. It starts transparent; reveal, showAreaPath, bounce and effectUnlock show it at their
    // own moments.
    createLabel(cur, goal + Vec2{0, goal.y <= start.y ? -40.f : 34.f}).alpha = 0;

    travel_ = chooseTravel();
    if (travel_ == Travel::FlyIn) {
        anim->loop("fly");
    } else if (travel_ == Travel::Unlock) {
        // An unlock begins in the region being left, because the hero still has to fly out of it.
        zoomInRegion(requireRegion(pre.name), false);
    } else {
        zoomInRegion(requireRegion(cur.name), false);
        // A reveal shows stops only as far as the previous area, so that reveal can pop in the new
        // ones itself.
        checkPathIconsAndDots(travel_ == Travel::Reveal ? pre.name : cur.name);
    }
    return *travel_;
}

// The order of the tests matters. checkCloud also clears fog as a side effect, so it has to run
// before the remaining travels, whose stops depend on that fog.
WorldPreview::Travel WorldPreview::chooseTravel() {
    if (to_.name == "Tutorial" && !game_.userData.getIsCompleted())
        return Travel::FlyIn;
    if (checkCloud(from_.name, to_.name))
        return Travel::Unlock;
    // A size above 1 means at least one dot besides the icon, so there is a path to reveal.
    if (isNextArea(from_.name, to_.name) && regionOf(from_.name) == regionOf(to_.name) &&
        pathTo(pathGui, to_.name).size() > 1)
        return Travel::Reveal;
    return to_.index > 1 ? Travel::AreaPath : Travel::Bounce;
}

// This is not a coroutine itself, so the check throws at the call and not inside a task.
Task WorldPreview::initMark() {
    if (!travel_)
        throw Error("initMark needs createPath first");
    switch (*travel_) {
    case Travel::FlyIn: return flyIn();
    case Travel::Unlock: return effectUnlock();
    case Travel::Reveal: return reveal();
    case Travel::AreaPath: return showAreaPath();
    case Travel::Bounce: break;
    }
    return bounce();
}

// The record is taken by value, since the coroutine reads it again after the pause and the zoom.
Task WorldPreview::createMark(MapRecord map) {
    // The map outlives a stage, so the mark and its label follow the hero from one showing to the next.
    if (!mark) {
        mark = gui.insert(game_.textures.getSprite("kipzo_big_head.png"));
        mark->setScale(markScale);
    }
    mark->setPosition(holderOf(map.name));
    if (label)
        label->remove();
    createLabel(map, mark->position() - Vec2{0, 34});
    // Called only for its effect on the fog. It must come before the stops are chosen below.
    checkCloud(map.name, map.name);

    game_.toolkit.setDisableTouch(true, "create mark WP");
    co_await wait(500ms);
    co_await zoomInRegion(requireRegion(map.name));
    game_.toolkit.setDisableTouch(false, "create mark done WP");
    checkPathIconsAndDots(map.name);
}

Vec2 WorldPreview::holderOf(std::string_view areaName) const {
    return gui.point(fmt::format("{}Holder", areaName));
}

Group& WorldPreview::createLabel(const MapRecord& map, Vec2 place) {
    // Cuts the name before its first '2', so "Village2" is lettered as "Village". Without a 2,
    // find returns npos and substr keeps the whole name.
    label = gui.insert(newStageLabel(game_, map.name.substr(0, map.name.find('2')), map.index));
    label->setScale(labelScale);
    label->setPosition(place);
    return *label;
}

void WorldPreview::createHero(Vec2 from, Vec2 to) {
    anim = gui.add<SpineStates>(game_, SkeletonScale::Default);
    anim->addState({"jump", "kipzo_map_jump1_spine"});
    anim->addState({"drop", "kipzo_map_jump2_spine"});
    anim->addState({"fly", "kipzo_pinwheel_spine"});
    anim->addState({"up", "kipzo_jumpspecial_spine"});
    anim->addState({"down", "kipzo_jump1_spine"});
    anim->setScale(heroScale);
    anim->setPosition(from);
    // With equal x there is no direction to take from the goal, so the hero faces the middle of
    // the screen.
    faceTowards(*anim, to.x == from.x ? game_.screen.center() : to);
}

// Answers whether this step opens a fogged region, and clears fog that is already behind the
// player. Village2 to Forest returns true with both fogs untouched, so that liftFog can fade the
// first. Witch to a Desert area clears only the Forest fog and returns true. Any other way into
// Desert clears both and returns false, and a goal in Valley changes nothing.
bool WorldPreview::checkCloud(std::string_view from, std::string_view to) {
    const Region region = requireRegion(to);
    if (game_.userData.getIsCompleted() || region == Region::Valley)
        return false;
    if (to == "Forest" && from == "Village2")
        return true;
    fogOf(Region::Forest).isVisible = false;
    if (region != Region::Desert)
        return false;
    if (from == "Witch")
        return true;
    fogOf(Region::Desert).isVisible = false;
    return false;
}

DisplayObject& WorldPreview::fogOf(Region region) const {
    return gui.get(fmt::format("cloud{}", regionName(region)));
}

void WorldPreview::checkPathIconsAndDots(std::string_view areaName) {
    const Area* last = findArea(areaName);
    const Region region = requireRegion(areaName);
    pathGui.show();
    for (const Area& area : areas) {
        // A wide screen sees into the neighbouring regions, whose stops must not show through their fog.
        const bool isFogged = area.region != Region::Valley && fogOf(area.region).isVisible;
        // Later in the array means further along the journey. Only stops of the same region count
        // as ahead; those elsewhere depend on fog alone.
        const bool isAhead = area.region == region && last && &area > last;
        for (DisplayObject* item : pathTo(pathGui, area.name))
            item->isVisible = !isFogged && !isAhead;
    }
}

Task WorldPreview::flyIn() {
    const Vec2 goal = holderOf(to_.name);
    co_await anim->transitionTo({.x = goal.x, .y = goal.y, .time = 2500ms});
    // Valley can be fixed here because chooseTravel picks this travel for the Tutorial area alone.
    co_await zoomInRegion(Region::Valley);
    checkPathIconsAndDots(to_.name);
    co_await land();
}

Task WorldPreview::reveal() {
    const std::vector<DisplayObject*> path = pathTo(pathGui, to_.name);
    faceTowards(*anim, path.front()->position());
    anim->playOnce("jump");
    // Take-off runs alongside the dots. With three dots and the icon, items appear at 200, 400,
    // 600 and 800 ms, and the last pop ends at about 1200 ms, after flying has begun at 1000 ms.
    after(takeOffTime, [this] { anim->loop("fly"); });

    Task lastPop;
    for (DisplayObject* item : path) {
        co_await wait(dotInterval);
        item->isVisible = true;
        game_.sounds.playSound("u37");
        // Pops overlap, as one lasts 400 ms and the next starts after 200 ms. Only the last is
        // awaited, after the loop.
        lastPop = game_.toolkit.effect.zoomInAppear(*item, dotPopTime);
    }
    co_await lastPop;

    label->alpha = 1;
    game_.toolkit.effect.zoomInAppear(*label, dotPopTime);
    game_.sounds.playSound("u37");
    const Task walk = walkAlong(*anim, path, 350ms);
    co_await walk;
    co_await wait(landingTime);
    co_await land();
}

Task WorldPreview::showAreaPath() {
    anim->playOnce("jump");
    co_await wait(takeOffTime);
    auto& scroll = add<PopupWorldPreview>(game_, to_);
    scroll.show();
    // Nothing below runs until the scroll has been hidden.
    co_await scroll.onHide;
    label->alpha = 1;
    game_.toolkit.effect.zoomInAppear(*label, 500ms);
    co_await land();
}

Task WorldPreview::bounce() {
    label->alpha = 1;
    game_.toolkit.effect.elasticZoom(*label, springStep);
    anim->playOnce("down");
    // The upward jump starts at 750 ms and has the remaining 1750 ms of the wait below to play.
    after(750ms, [this] { anim->playOnce("up"); });
    co_await wait(2500ms);
}

Task WorldPreview::effectUnlock() {
    const Region region = requireRegion(to_.name);
    anim->playOnce("jump");
    co_await wait(takeOffTime);
    anim->loop("fly");
    // Needed before the later zoom: createPath left a region zoomed, and zoomInRegion does nothing
    // until zoomOutRegion has reset it.
    co_await zoomOutRegion();
    co_await liftFog(region);

    const Vec2 goal = holderOf(to_.name);
    co_await anim->transitionTo({.x = goal.x, .y = goal.y, .time = 1500ms});
    co_await zoomInRegion(region);
    label->alpha = 1;
    game_.toolkit.effect.elasticZoom(*label, springStep);
    // liftFog has hidden the region's fog by now; before that, these stops would be left out as
    // fogged.
    checkPathIconsAndDots(to_.name);
    co_await wait(landingTime);
    co_await land();
}

Task WorldPreview::liftFog(Region region) {
    constexpr float flareScale = 1.5f;
    // Any region but Forest gets the desert pictures.
    const std::string_view prefix = region == Region::Forest ? "forest" : "desert";
    DisplayObject& fog = fogOf(region);
    Image& flares = gui.insert(game_.textures.getSprite("mapscene_flares.png"));
    Image& glow = gui.insert(game_.textures.getSprite(fmt::format("mapscene_{}_glow.png", prefix)));
    glow.setPosition(gui.point(fmt::format("{}_glow_holder", prefix)));
    flares.setPosition(glow.position());
    glow.setScale(2);
    flares.setScale(flareScale);
    glow.alpha = flares.alpha = 0;

    // Either way the light shines from beneath the region's land.
    if (region == Region::Forest) {
        // Each call sends its object to the very back, so the last one ends up lowest: water, then
        // glow, then flares, then the land.
        flares.toBack();
        glow.toBack();
        gui.get("map_water").toBack();
    } else {
        // Each call puts its object on top, so land, oasis and fog rise above the light, and the
        // paths, hero and label are then put back over them.
        for (const char* layer : {"map_desert", "oasis", "cloudDesert"})
            gui.get(layer).toFront();
        pathGui.toFront();
        anim->toFront();
        label->toFront();
    }

    game_.sounds.playSound("u30");
    co_await Effect::fade(fog, 0, 1500ms);
    // Fading alone is not enough, because checkPathIconsAndDots tests isVisible and not alpha.
    fog.isVisible = false;

    // Not awaited, since pulse loops without end and would hold up the flares.
    pulse(glow);
    game_.sounds.playSound("u31");
    // The three turns reach 90, 270 and 360 degrees in 500, 1000 and 500 ms, which averages 180
    // degrees a second in each, so the flares seem to spin evenly.
    co_await flares.transitionTo({.scale = 2 * flareScale, .rotation = 90, .alpha = 1, .time = glowStep});
    co_await Effect::rotate(flares, 270, 2 * glowStep);
    co_await flares.transitionTo({.scale = flareScale / 2, .rotation = 360, .alpha = 0, .time = glowStep});
    flares.remove();
    game_.sounds.playSound("u32");
}

// The glow rises from transparent to full once, then swings between 0.6 and 1 in a cycle of one
// second.
Task WorldPreview::pulse(DisplayObject& glow) {
    for (;;) {
        co_await Effect::fade(glow, 1, glowStep);
        co_await Effect::fade(glow, 0.6f, glowStep);
    }
}

Task WorldPreview::land() {
    anim->playOnce("drop");
    co_await wait(landingTime);
}

} // namespace kipzo
