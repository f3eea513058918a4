/*
 * Adapts the level map to an arena that fits one screen. registerByKind filters what the level
 * file offers: some kinds are dropped, some are handled here alone, and the rest go on to
 * LevelMap. placeHero then makes the hero, fixes the camera on the background point and moves the
 * side walls to the screen's edges.
 */
#include "level/BossLevelMap.hpp"

#include "level/BkgPoint.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

void BossLevelMap::registerByKind(Entity& entity, const LevelNode* node) {
    using enum EntityKind;
    switch (entity.entity) {
    case MiniSpawnPoint:
    case CheckPoint:
    case CameraControl:
    case CameraControlPhysic:
    case TutorialSign:
    // These kinds are left unregistered.
    case MiniPortal: return;
    case Portal: portal = entity; return;
    case ItemBossFighting: return loop.addObject(entity);
    case QuestItem:
        entity.hide();
        entity.setBodyActive(false);
        return addQuestItem(entity, *node, true);
    // The strip starts at originX within its group, so this shift centres it on its home. With a
    // width of 2000 and an originX of -50, x moves left by 950 and the strip's left edge lies 1000
    // left of home.
    case BgImage: entity.initX = entity.x -= entity.width() / 2 + game.screen.originX; break;
    default: break;
    }
    LevelMap::registerByKind(entity, node);
}

void BossLevelMap::placeHero() {
    makeHero(true);
    // Puts the background point at the bottom middle of the content area. The walls come after,
    // because they are placed relative to the camera.
    camera().setLoc(bkgPoint->position() - Vec2{game.screen.contentWidth / 2, game.screen.contentHeight});
    moveWallsToTheEdges();
}

void BossLevelMap::onHeroAppeared() {
    player->makeInvulnerable();
}

void BossLevelMap::moveWallsToTheEdges() {
    // By their bodies, since a wall needs no picture.
    const Rect screen = game.screen.visible();
    const float cameraX = camera().getLoc().x;
    if (Entity* wall = findIn(tableObjects, "wall_left"); wall && wall->body()) {
        wall->alpha = 0;
        // Brings the body's inner side to the screen's edge: with the camera at 0, a left edge of
        // -40 and a body ending at 120, the wall moves by -160.
        wall->x += cameraX + screen.left - wall->body()->bounds().right;
    }
    if (Entity* wall = findIn(tableObjects, "wall_right"); wall && wall->body()) {
        wall->alpha = 0;
        wall->x += cameraX + screen.right - wall->body()->bounds().left;
    }
}

} // namespace kipzo
