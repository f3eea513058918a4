/*
 * Builds a level's background and controls its brightness. A BkgPoint reads its numbered layer
 * lists, makes one BgImage from each at its own position and registers it with the map. Each
 * BgImage lays its pictures side by side into one strip. The point keeps references to its layers,
 * so that setDark and setNormal can tint them together.
 */
#include "level/BkgPoint.hpp"

#include "engine/Image.hpp"
#include "level/LevelMap.hpp"

namespace kipzo {

namespace {

constexpr Color pinkCast{1, 0.8f, 0.8f};
constexpr float darkLevel = 0.3f;
constexpr int maxImages = 1000;

bool takesPinkCast(std::string_view mapKey, std::string_view image) {
    return (mapKey == "Garden 1" || mapKey == "Garden 2" || mapKey == "Valley2 1") &&
           (image == "BG" || image == "MG");
}

} // namespace

BgImage::BgImage(LevelMap& levelMap, const LevelData& layer, Vec2 home)
    : Entity(levelMap, EntityKind::BgImage), ratioX(layer.requireNumber("rX")),
      ratioY(layer.requireNumber("rY")) {
    const std::string base = layer.requireText("img");
    const float imageScale = layer.requireNumber("scale") * mapScale;
    const auto numImg = static_cast<long>(layer.number("numImg").value_or(1));
    // The set of numImg pictures is repeated loop times: 3 pictures and a loop of 2 give six
    // images, numbered 1, 2, 3, 1, 2, 3.
    const long count = numImg * static_cast<long>(layer.number("loop").value_or(1));
    if (count > maxImages)
        throw Error("The background layer " + base + " has too many images");

    float cursor = game.screen.originX;
    for (long i = 0; i < count; ++i) {
        Image& image = add<Image>(fmt::format("gfx/{}/bkg/{}_{}.{}", game.toolkit.device.resolutionType, base,
                                              i % numImg + 1, layer.has("isJpg") ? "jpg" : "png"));
        image.setScale(imageScale);
        // Anchored at the bottom left, so the cursor is each image's left edge and the strip
        // stands on y = 0 of its group.
        image.anchorX = 0;
        image.anchorY = 1;
        image.x = cursor;
        cursor += image.width() * imageScale;
    }
    if (takesPinkCast(map.mapKey(), base))
        tint = pinkCast;
    initX = x = home.x;
    initY = y = home.y;
}

BkgPoint::BkgPoint(LevelMap& levelMap, const LevelNode& node)
    : BaseEntity(levelMap, EntityKind::BkgPoint, node) {
    if (const auto music = node.extraDatas.text("backgroundMusic"))
        game.sounds.playBackgroundMusic(*music, true);
    // Numbering starts at img1 and stops at the first gap: with img1, img2 and img4, the last is
    // not read.
    for (int number = 1; const auto list = node.extraDatas.text(fmt::format("img{}", number)); ++number) {
        auto& layer = map.bgGroup.add<BgImage>(map, LevelData::parseList(*list), position());
        map.addEntityNode(layer);
        layers_.emplace_back(layer);
    }
    // Hides only the point's own pictures; the layers live in the map's bgGroup.
    hide();
}

void BkgPoint::setDark() {
    // A brightening still under way would otherwise lift the level again at its next tick.
    brightening_.cancel();
    setBrightness(darkLevel);
}

void BkgPoint::setNormal() {
    constexpr int steps = 50;
    brightening_.cancel();
    // 50 steps of 20 ms make one second. The step is raised before use, so the first tick is
    // already brighter than darkLevel and the last reaches exactly 1; step 25 gives 0.65.
    brightening_ = every(
        20ms, [this, step = 0]() mutable { setBrightness(std::lerp(darkLevel, 1.f, 1.f * ++step / steps)); },
        steps);
}

void BkgPoint::setBrightness(float level) {
    for (const Ref<BgImage>& layer : layers_)
        layer->tint = Color::grey(level);
}

} // namespace kipzo
