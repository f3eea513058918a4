/*
 * Builds the island from two layouts, adds animated landmarks, and zooms to a region by moving and
 * scaling the gui group. The free functions find the path to a stop, build its label and walk a
 * figure along it. The atlases are held by the first base class, so they are present before the
 * layouts load.
 */
#include "popups/WorldMap.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"

#include <cctype>

namespace kipzo {

namespace {

/// Landmarks and lettering are baked at twice their size, to stay crisp when the map is zoomed.
constexpr float artScale = 0.5f;

struct Landmark {
    std::string_view name;
    float scale = 2.f / 3;
};

constexpr Landmark landmarks[]{{"pumpkinHouse"}, {"witchHouse"}, {"waterFall", 1}, {"oasis"}, {"windmill"}};

std::unique_ptr<Image> newLettering(Game& game, std::string text) {
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned char.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    auto image = game.textures.getSprite(fmt::format("maptext_{}.png", text));
    image->scale(artScale);
    return image;
}

} // namespace

WorldMap::WorldMap(Game& game)
    : WithWorldAtlases{game.worldAtlases.hold()}, Group(game.engine),
      gui(insert(loadLayout(game, "worldPreview"))),
      pathGui(gui.insert(loadLayout(game, "worldPreviewPath"))), game_(game) {
    // Landmarks are inserted last and would cover the clouds, so the clouds are raised after them,
    // and the paths above both.
    addLandmarks();
    for (const char* cloud : {"cloudForest", "cloudDesert", "cloud1", "cloud2"})
        gui.get(cloud).toFront();
    pathGui.toFront();
    pathGui.hide();
}

void WorldMap::addLandmarks() {
    for (const Landmark& landmark : landmarks) {
        Sprite& sprite = gui.insert(newAnimation(landmark.name));
        sprite.scale(landmark.scale);
        sprite.setPosition(gui.point(fmt::format("{}Holder", landmark.name)));
        gui.set(std::string(landmark.name), Ref<DisplayObject>(sprite));
    }
}

std::unique_ptr<Sprite> WorldMap::newAnimation(std::string_view key) const {
    auto sprite = game_.textures.getAnimation(key);
    sprite->scale(artScale);
    sprite->play();
    return sprite;
}

Rect WorldMap::regionHolder(Region region) const {
    return gui.rect(fmt::format("{}RegionHolder", regionName(region)));
}

Task WorldMap::zoomInRegion(Region region, bool isAnimated) {
    if (currentRegion_)
        co_return;
    // Set before the animation, so a second call during it returns at once.
    currentRegion_ = region;
    const Rect holder = regionHolder(region);
    // With a content height of 640 and a holder 320 high at (100, 50), the zoom is 2 and the place
    // (-200, -100), which brings the holder's corner to the origin.
    const float zoom = game_.screen.contentHeight / holder.height();
    const Vec2 place = Vec2{holder.left, holder.top} * -zoom;
    if (isAnimated)
        co_await gui.transitionTo(
            {.x = place.x, .y = place.y, .scale = zoom, .time = zoomTime, .easing = easing::inQuad});
    gui.setPosition(place);
    gui.setScale(zoom);
}

Task WorldMap::zoomOutRegion(bool isAnimated) {
    pathGui.hide();
    currentRegion_.reset();
    if (isAnimated)
        co_await gui.transitionTo({.x = 0, .y = 0, .scale = 1, .time = zoomTime, .easing = easing::outQuad});
    gui.setPosition({});
    gui.setScale(1);
}

// Dots must be numbered without gaps: the search stops at the first missing number, so a dot4
// without a dot3 is not found. The icon comes last, so the path is never empty.
std::vector<DisplayObject*> pathTo(const Gui& layout, std::string_view stop) {
    std::vector<DisplayObject*> path;
    while (DisplayObject* dot = layout.find(fmt::format("{}_dot{}", stop, path.size() + 1)))
        path.push_back(dot);
    path.push_back(&layout.get(fmt::format("{}_icon", stop)));
    return path;
}

std::unique_ptr<Group> newStageLabel(Game& game, std::string_view word, int index) {
    auto label = std::make_unique<Group>(game.engine);
    Image& name = label->insert(newLettering(game, std::string(word)));
    if (index != 1) {
        name.x = -15;
        Image& number = label->insert(newLettering(game, std::to_string(index)));
        align(number, {.left = name.contentBounds().right + 2});
    }
    return label;
}

void faceTowards(DisplayObject& figure, Vec2 point) {
    // Taking the absolute value first keeps the figure's size and makes repeated calls harmless.
    figure.xScale = std::abs(figure.xScale) * (point.x > figure.x ? 1 : -1);
}

// The list is taken by value, so the coroutine owns it across its suspensions; the objects
// themselves must outlast the walk.
Task walkAlong(DisplayObject& figure, std::vector<DisplayObject*> points, Millis stepTime) {
    for (const DisplayObject* point : points) {
        faceTowards(figure, point->position());
        co_await figure.transitionTo({.x = point->x, .y = point->y, .time = stepTime});
    }
}

} // namespace kipzo
