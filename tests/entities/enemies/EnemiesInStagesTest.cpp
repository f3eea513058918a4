/*
 * Checks enemies against the real stages rather than a bare meadow. One test plays every stage but
 * the arenas for up to 30 seconds and looks for walkers without ground and hoppers that sink. The
 * other takes a table of feats, performs each in an EnemyArena and compares the achievements that
 * come out with those listed. It also walks the stages first, to make sure that the kind of enemy
 * behind each feat lives in a stage the player can select again.
 */
#include "entities/enemies/DilloEnemy.hpp"
#include "entities/enemies/EnemyArena.hpp"
#include "entities/enemies/HoppingEnemy.hpp"
#include "entities/enemies/SkeletonEnemy.hpp"
#include "entities/enemies/SkeletonEnemy2.hpp"
#include "progress/ScriptedServices.hpp"
#include "scenes/SelectLevelScene.hpp"

#include <gmock/gmock.h>

#include <set>

namespace kipzo {
namespace {

// A dynamic_cast of a null pointer gives null, so empty entries of the map are skipped along with
// everything that is no enemy.
std::vector<Ref<Enemy>> enemiesOf(const LevelMap& map) {
    std::vector<Ref<Enemy>> enemies;
    for (const Ref<Entity>& entity : map.entities())
        if (auto* enemy = dynamic_cast<Enemy*>(entity.get()))
            enemies.emplace_back(*enemy);
    return enemies;
}

/// Visits every stage but the arenas, with the hero held at its start.
void forEachStage(const std::function<void(const Area&, Playtest&)>& visit) {
    for (const MapRecord& stage : allStages()) {
        const Area& area = *findArea(stage.name);
        if (area.isBossArena)
            continue;
        SCOPED_TRACE(stage.key());
        Playtest playtest;
        // A failed ASSERT returns from this function, so the stages after it are not visited.
        ASSERT_TRUE(playtest.enterMap(stage.key()));
        playtest.hero()->capture(true);
        visit(area, playtest);
    }
}

// A platform counts if it stands still, has a body, spans the x of the soles and has its top less
// than 20 away from them. With soles at -110, a top at -129 will do and one at -130 will not.
bool hasFooting(const LevelMap& map, Vec2 soles) {
    return std::ranges::any_of(map.entities(), [&](const Ref<Entity>& entity) {
        if (!entity || entity->entity != EntityKind::Platform || entity->canMove || !entity->body())
            return false;
        const Rect ground = entity->body()->bounds();
        return ground.left <= soles.x && soles.x <= ground.right && std::abs(ground.top - soles.y) < 20;
    });
}

/// How far it may get from where it is seen while the hero stays away.
float unseenReach(const Enemy& enemy) {
    // The check below probes this far to both sides of the enemy. With 0 both probes fall on the
    // same point, right under it.
    if (dynamic_cast<const DilloEnemy*>(&enemy))
        return 175;
    return dynamic_cast<const SkeletonEnemy*>(&enemy) ? 122.5f : 0;
}

TEST(EveryStage, KeepsItsWalkersOnTheGroundAndItsHoppersOnTheirPlatforms) {
    const std::set<std::string> flying = {"ladybird", "wisp", "FlyMonkeyEnemy"};
    forEachStage([&](const Area&, Playtest& playtest) {
        const LevelMap& map = *playtest.map();
        const auto isAstray = [&](const Ref<Enemy>& enemy) {
            // y grows downwards, so a hopper is astray if it is falling and already more than 40
            // below its start. One that starts at -110 is reported past -70.
            if (dynamic_cast<HoppingEnemy*>(enemy.get()))
                return enemy->vy > 0 && enemy->y > enemy->initY + 40;
            if (!dynamic_cast<HorizontalEnemy*>(enemy.get()) || flying.contains(enemy->enemyType))
                return false;
            const float soles = enemy->body()->bounds().bottom;
            const float reach = unseenReach(*enemy);
            return !hasFooting(map, {enemy->x - reach, soles}) || !hasFooting(map, {enemy->x + reach, soles});
        };
        auto enemies = enemiesOf(map);
        for (Millis time = 0s; time < 30s && !enemies.empty(); time += 250ms) {
            playtest.run(250ms);
            // An enemy that was removed during the run leaves a null Ref, which must go before the
            // loop below dereferences it.
            std::erase(enemies, nullptr);
            for (const Ref<Enemy>& enemy : enemies)
                EXPECT_FALSE(isAstray(enemy))
                    << enemy->enemyType << " of x " << enemy->initX << " at " << enemy->x;
            // Strays leave the list once reported, so one lost enemy does not fail again every 250
            // ms, and a stage with none left ends early.
            std::erase_if(enemies, isAstray);
        }
    });
}

struct Feat {
    std::string_view prefab;
    void (*deed)(EnemyArena&);
    /// Once each, and none that is another feat's.
    std::vector<Achievement> reported;
};

// A deed is a plain function pointer, so the arena's methods are wrapped in free functions.
void stomp(EnemyArena& arena) {
    arena.stomp();
}

void dive(EnemyArena& arena) {
    arena.dive();
}

// The first wait keeps the second from ending at once on a normal state that was there before the
// action.
void diveOnceItHasLanded(EnemyArena& arena) {
    arena.timeUntilShown("onAction");
    arena.timeUntilShown("normal");
    arena.dive();
}

void slam(EnemyArena& arena) {
    arena.slam();
}

void slamAndSeeItRise(EnemyArena& arena) {
    arena.slam();
    arena.holdHero({-300, -300});
    arena.timeUntilShown("onRespawn");
}

// The skull takes a while to appear after the slam, and at(0) throws if there is none yet.
void slamAndStompTheSkull(EnemyArena& arena) {
    arena.slam();
    arena.holdHero(farAway);
    arena.run(1200ms);
    arena.stomp(*arena.all<SkeletonEnemy2>().at(0));
}

// The condition puts the hero back in its place whenever it is evaluated, so nothing can carry it
// out of the line. The result is ignored: if no shot lands within three seconds, the missing
// achievement fails the count later.
void standInTheLineOfFire(EnemyArena& arena) {
    arena.runUntil(
        [&] {
            arena.player().setPosition(arena.home - Vec2{250, 30});
            return arena.player().isLosingHealth;
        },
        3s);
}

std::vector<Feat> feats() {
    using enum Achievement;
    return {
        {"snail", dive, {CRUSHER, SNAILS_FEAR, CLUMSY_YOU}},
        {"wisp", dive, {CRUSHER, GHOST_BUSTER}},
        {"frog", diveOnceItHasLanded, {CRUSHER, RIBBIT_FROG, CLUMSY_YOU}},
        {"balloon_pig", stomp, {CRUSHER, BALLOON_POPER}},
        {"pumpkin_jumper", stomp, {FIREWORK_IGNITER}},
        {"gargoyle", stomp, {JUMP_ON_IT}},
        {"hedgehog", stomp, {WATCH_YOUR_STEP}},
        {"horned_lizard", slam, {CRUSHER, SPIKY_FEARER}},
        {"boar", slamAndSeeItRise, {CRUSHER, MEAT_EATER, HOGGY_AMBUSH}},
        {"mummy", slamAndSeeItRise, {CRUSHER, MUMMY_REVIVAL}},
        {"skeleton", slamAndStompTheSkull, {CRUSHER, BONE_CRUSHER}},
        {"cactus", stomp, {CACTUS_LOVER}},
        {"bite_tree", stomp, {EATEN_BUNNY}},
        {"coconut_tree", standInTheLineOfFire, {COCONUT_ATTACK}},
    };
}

// Joins the dynamic type with enemyType, so that two enemies match only if both agree. The type
// name depends on the compiler, which does no harm as it is compared within one run.
std::string kindOf(const Enemy& enemy) {
    return fmt::format("{} {}", typeid(enemy).name(), enemy.enemyType);
}

/// Few stages hold as many of a kind as its achievement asks for, so it must be where the player can return.
TEST(EveryAchievementOfAnEnemy, IsReportedByAKindThatCanBeMetAgain) {
    std::set<std::string> metAgain;
    forEachStage([&](const Area& area, Playtest& playtest) {
        if (SelectLevelScene::isSelectable(area))
            for (const Ref<Enemy>& enemy : enemiesOf(*playtest.map()))
                metAgain.insert(kindOf(*enemy));
    });
    // Every feat is checked against the achievements of all feats, so an extra report fails too.
    // Stomping the pumpkin_jumper lists FIREWORK_IGNITER alone, and a CRUSHER reported there would
    // count 1 where 0 is expected.
    std::set<Achievement> watched;
    for (const Feat& feat : feats())
        watched.insert(feat.reported.begin(), feat.reported.end());

    const auto identifierOf = AchievementComponent::serviceIdentifier;
    for (const Feat& feat : feats()) {
        SCOPED_TRACE(feat.prefab);
        std::vector<std::string> requests;
        ScriptedGameService service(requests);
        service.list = {{identifierOf(Achievement::FIRST_KILL), true},
                        {identifierOf(Achievement::CRACK_SEE_IT), true}};
        EnemyArena arena(feat.prefab, "", 0,
                         {.options = {.pretendsAndroid = true}, .services = {.gameService = &service}});
        arena.game.progress.achievements.signIn(*arena.map(), {});
        service.replyToAll();
        EXPECT_THAT(metAgain, testing::Contains(kindOf(*arena.enemy)));

        feat.deed(arena);
        // Takes the hero out of reach, so that the half second for late reports brings no further
        // contact.
        arena.holdHero(farAway);
        arena.run(500ms);

        auto& counters = arena.game.userData.getData().achievementInfos;
        for (const Achievement achievement : watched) {
            const std::string identifier = identifierOf(achievement);
            // A report may sit in the saved counter or have gone out as a request, so the two are
            // added. A listed achievement must give 1 in total, as 1 + 0 or 0 + 1; a second report
            // would make 2.
            EXPECT_EQ(counters[identifier] + std::ranges::count(requests, identifier),
                      std::ranges::count(feat.reported, achievement))
                << "achievement " << static_cast<int>(achievement);
        }
    }
}

} // namespace
} // namespace kipzo
