/*
 * Runs one level from build to removal. Entities arrive through addEntityNode(), which files them
 * by name and kind and gives those that need stepping to the update loop; finishBuild() then
 * checks the essentials and tells the entities that the level stands. spawnPlayer() places the
 * hero, and showHero() reveals it over several frames and starts the loop. Pause and resume both
 * go through setRunning(), so that loop, timers, transitions and particles stop and start
 * together.
 */
#include "level/LevelMap.hpp"

#include "level/BkgPoint.hpp"
#include "level/LifeBar.hpp"
#include "level/QuestSlot.hpp"
#include "level/hero/Player.hpp"

namespace kipzo {

namespace {

constexpr int keyA = 65;
constexpr int keyD = 68;

} // namespace

LevelMap::LevelMap(Game& theGame, LevelHost& levelHost)
    : Group(theGame.engine), game(theGame), host(levelHost), loop(theGame.engine), bgGroup(add<Group>()),
      particleGroup_(game.effects.particles.createNewEffect()),
      emitterGroup_(game.effects.emitters.createNewEffect()) {
    insert(*particleGroup_);
    insert(*emitterGroup_);
    // Just above the world, so that snow which a pause has frozen does not lie on the popups.
    game.effects.particles.globalEffect->toBack();
    // Each toBack() goes beneath the one before, which leaves layer 2 at the very back, layer 1
    // over it and the global effect above both.
    game.getLayer(1).toBack();
    game.getLayer(2).toBack();
    activeSnow(game.userData.getData().setting.activeSnow);
    game.snowSwitched.connect(*this, [this](bool isOn) { activeSnow(isOn); });
    engine().input.key.connect(*this, [this](const KeyEvent& key) {
        fakeAccelerometer(key);
        return false;
    });
}

void LevelMap::onRemove() {
    loop.stopUpdate();
    loop.clearObject();
    // Overlays hang on the stage, not in this group, so removing the map would leave them there.
    for (const Ref<DisplayObject>& overlay : overlays_)
        if (overlay)
            overlay->remove();
    game.effects.particles.cleanUp();
    game.effects.emitters.cleanUp();
}

void LevelMap::addEntityNode(Entity& entity, const LevelNode* node) {
    // Only when the list would grow, so that a level of many entities does not scan it for each.
    if (entities_.size() == entities_.capacity())
        std::erase(entities_, nullptr);
    entities_.emplace_back(entity);
    if (!entity.name.empty())
        tableObjects[entity.name] = entity;
    registerByKind(entity, node);
}

// A kind that breaks out of the switch is stepped by the update loop; one that returns is not. The
// casts are to references, so an object of the wrong class throws std::bad_cast instead of leaving
// an empty entry.
void LevelMap::registerByKind(Entity& entity, const LevelNode* node) {
    using enum EntityKind;
    switch (entity.entity) {
    case BkgPoint: bkgPoint = dynamic_cast<kipzo::BkgPoint&>(entity); return;
    case BgImage: tableBg_.emplace_back(dynamic_cast<kipzo::BgImage&>(entity)); return;
    case SpawnPoint: spawnPoint = {entity.position(), entity.parent()}; return entity.hide();
    case MiniSpawnPoint: tableMiniSpawnPoints[entity.name] = entity; return entity.hide();
    case CameraControlPhysic: return entity.hide();
    case QuestItem: return addQuestItem(entity, *node, false);
    case Platform:
        if (!entity.name.empty())
            tablePlatform[entity.name] = entity;
        if (!entity.canMove)
            return;
        break;
    case CameraControl:
    case TutorialSign: entity.hide(); break;
    case NPC: tableNPC.emplace_back(entity); break;
    case Portal: portal = entity; break;
    case MiniPortal: tableMiniPortals[entity.name] = entity; break;
    case CheckPoint:
    case PlayerCloud:
    case PlayerShield:
    case PlayerMagnet:
    case Enemy:
    case BeeEnemy:
    case EnemyFire:
    case FallingObject: break;
    default: return;
    }
    loop.addObject(entity);
}

// Items of one name share a slot. For items named key, key and gem, key gets slot 1 and gem slot
// 2, while tableItems takes all three.
void LevelMap::addQuestItem(Entity& item, const LevelNode& node, bool isBossReward) {
    tableItems.emplace_back(item);
    if (tableQuestItem.contains(item.name))
        return;
    const auto form = isBossReward ? QuestSlot::Form::BossReward : QuestSlot::Form::Counted;
    const int number = static_cast<int>(tableQuestItem.size()) + 1;
    tableQuestItem.emplace(item.name, addOverlay(std::make_unique<QuestSlot>(*this, form, number, node)));
}

std::unique_ptr<SpineObject> LevelMap::makeSpine(std::string_view skeletonName, Culling culling) {
    auto spine = game.effects.spines.createSpineObject(std::string(skeletonName));
    loop.addSpine(*spine, culling);
    return spine;
}

void LevelMap::finishBuild() {
    if (!layerParticle)
        throw Error("There is no layer named \"Particle\"");
    if (!spawnPoint.parent)
        throw Error("There is no SpawnPoint");
    if (!bkgPoint)
        throw Error("There is no BkgPoint");
    layerParticle->insert(*particleGroup_);
    layerParticle->insert(*emitterGroup_);
    // A copy, because onLevelBuilt() may spawn entities, and a growing entities_ would invalidate
    // the loop. Entities added that way do not get the call.
    for (const Ref<Entity>& entity : std::vector(entities_))
        if (entity)
            entity->onLevelBuilt();
}

void LevelMap::activeOtherNpc(const Entity& npc) {
    for (const Ref<Entity>& other : tableNPC) {
        if (other && other.get() != &npc) {
            other->show();
            other->isDisabled = false;
            return;
        }
    }
}

bool LevelMap::onGetQuestItem(Entity& item) {
    tableQuestItem.at(item.name)->receive(item);
    return isQuestComplete();
}

bool LevelMap::isQuestComplete() const {
    // True as well for a level without quest items.
    return std::ranges::all_of(tableQuestItem, [](const auto& entry) { return entry.second->num == 0; });
}

void LevelMap::activeSnow(bool on) {
    // exchange() hands back the old state, so a repeated request does not start the snow twice.
    if (std::exchange(isShowSnow_, on) == on)
        return;
    if (on)
        game.effects.particles.createEffect(EffectKind::SNOW_EFFECT, {game.screen.contentWidth / 2, 0},
                                            {.rotation = 180, .isGlobal = true});
    else
        game.effects.particles.stopEffect(EffectKind::SNOW_EFFECT);
}

std::unique_ptr<Group> LevelMap::createHud(std::optional<int> numLife, int numCoin) {
    auto hud = std::make_unique<Group>(engine());
    groupHud = *hud;
    lifeBar = hud->add<LifeBar>(*this, numLife, numCoin);
    align(*lifeBar, {.top = 20, .left = game.screen.originX + 20});
    return hud;
}

void LevelMap::spawnPlayer(bool isRespawn, bool refreshSkills) {
    // A respawn reads the life bar, so createHud() has to come before it; a first spawn does
    // without.
    if (isRespawn && lifeBar->onDeath())
        return endGame();
    placeHero();
    if (lifeBar)
        lifeBar->changeLife(LifeBar::maxLife);
    if (refreshSkills)
        host.checkSkillButtons();
    showHero();
}

void LevelMap::endGame() {
    // Sent before the reset below, because mapKey() reads the current map from the record.
    game.progress.analytics.sendEvent("Gameover", mapKey());
    game.userData.getData().numLife = -1;
    game.userData.resetCurrentMap();
    gameOver.emit();
}

Player& LevelMap::makeHero(bool isBossFight) {
    Player& hero = spawnPoint.parent->add<Player>(*this, isBossFight);
    hero.setPosition(spawnPoint.position);
    loop.addObject(hero);
    return hero;
}

void LevelMap::placeHero() {
    Player& hero = makeHero(false);
    // The camera comes first: checkBkgPos() measures where the background point lies on the
    // screen, which depends on it.
    centerCameraOn(hero);
    hero.update(0, engine().now());
    checkBkgPos();
}

Task LevelMap::showHero() {
    // A Ref of its own, tested again after the sparkle, since the hero may be gone by then.
    const Ref<Player> hero = player;
    if (!hero)
        co_return;
    hero->hide();
    hero->isDisabled = true;
    if (loadingScreen) {
        co_await loadingScreen->transitionTo({.alpha = 0, .time = 500ms, .easing = easing::inQuad});
        loadingScreen->remove();
    }

    // The sparkle is a skeleton stepped by the update loop, so the level has to run before it can
    // play.
    resumeGame();
    SpineObject& sparkle = insert(makeSpine("respawn_fx_spine"));
    sparkle.setPosition(hero->position());
    sparkle.play(true);
    game.sounds.playSound("u36");
    co_await wait(1500ms);

    sparkle.remove();
    if (!hero)
        co_return;
    hero->show();
    hero->isDisabled = false;
    hero->setBodyActive(true);
    onHeroAppeared();
    game.progress.analytics.sendEvent("Start ingame", mapKey());
}

// Acts only when the combined state changes. During a hold, resumeGame() is merely remembered, and
// the later setHeld(false) starts everything; after a pauseGame() during the hold, that release
// starts nothing.
void LevelMap::setRunning(bool wantsToRun, bool isHeld) {
    const bool wasRunning = isRunning();
    wantsToRun_ = wantsToRun;
    isHeld_ = isHeld;
    if (isRunning() == wasRunning || isDestroyed())
        return;
    if (wasRunning) {
        engine().transitions.pauseAll();
        engine().timers.pauseAll();
        game.effects.particles.pause();
        game.effects.emitters.pause();
        loop.stopUpdate();
    } else {
        engine().transitions.resumeAll();
        engine().timers.resumeAll();
        game.effects.particles.resume();
        game.effects.emitters.resume();
        particleGroup_->toFront();
        emitterGroup_->toFront();
        loop.startUpdate();
    }
}

// A ratio of 1 leaves a layer fixed to the world, while 0 makes up for the whole camera shift.
// With ratioX 0.25, initX 0 and anchor.x -100, the layer goes to 0 + 100 * 0.75 = 75, which takes
// back three quarters of the shift.
void LevelMap::checkBkgPos() {
    const Vec2 anchor = bkgPoint->localToContent() - Vec2{0, game.screen.contentHeight};
    for (const Ref<BgImage>& layer : tableBg_)
        layer->setPosition(
            {layer->initX - anchor.x * (1 - layer->ratioX), layer->initY - anchor.y * (1 - layer->ratioY)});
}

void LevelMap::moveBkgPos(Vec2 offset, Millis time) {
    // Starts from where the layer is now, not from initX: an offset of 40 at ratio 0.25 moves it
    // by 30.
    for (const Ref<BgImage>& layer : tableBg_)
        layer->transitionTo({.x = layer->x + offset.x * (1 - layer->ratioX),
                             .y = layer->y + offset.y * (1 - layer->ratioY),
                             .time = time});
}

void LevelMap::centerCameraOn(const DisplayObject& object) {
    camera().setLoc(object.position() - game.screen.center());
}

void LevelMap::fakeAccelerometer(const KeyEvent& key) {
    if (!isRunning() || !player || player->isDisableControl)
        return;
    const float lean = key.nativeKeyCode == keyA ? 1 : key.nativeKeyCode == keyD ? -1 : 0;
    // The latest key wins. Press A for 1, then D for -1: letting go of A changes nothing, since
    // its lean is not the current one, and letting go of D gives 0.
    if (lean != 0 && key.phase == KeyPhase::Down)
        accelerometor_ = lean;
    else if (lean == accelerometor_)
        accelerometor_ = 0;
    player->didAccelerometer({.yRaw = accelerometor_});
}

} // namespace kipzo
