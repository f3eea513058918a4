/*
 * Holds a table of what happens when the hero stomps, touches, rolls through or slams each kind of
 * enemy, and plays it column by column. Each test hands expectOfEveryKind a column and a move;
 * that function builds a fresh arena for every row, brings the enemy into the wanted state, makes
 * the move and compares the enemy's fate and the hero's loss of health. A new enemy or variant
 * needs just a new row.
 */
#include "entities/enemies/EnemyArena.hpp"
#include "entities/enemies/HoppingEnemy.hpp"

#include <gtest/gtest.h>

namespace kipzo {
namespace {

enum class Fate { Unharmed, Hit, Killed };
using enum Fate;

// The defaults keep the table short: {Killed} is a kill that costs the hero nothing, and
// {Unharmed, 30} leaves the enemy whole and takes 30 from the hero.
struct Outcome {
    Fate enemy = Unharmed;
    int healthLost = 0;
};

// The rows are filled in by position, so the order of these fields is the order of the columns.
struct Kind {
    std::string_view prefab;
    Outcome stomp;
    Outcome touch;
    Outcome roll;
    Outcome slam;
    // Keeps the enemy in place while the hero is brought to it. A row with its own data replaces
    // this text as a whole, so it has to repeat velocity=0 if it still wants that.
    std::string_view data = "velocity=0";
    float height = 0;
    /// The hero waits nearby until the enemy shows this state.
    std::string_view during;
    // Such a row still names the prefab of an ordinary frog, whose place the boss then takes.
    bool isBossFrog = false;
};

// clang-format off
constexpr Kind kinds[] = {
    // prefab         stomp           touch           roll        slam
    {"caterpillar",   {Killed},       {Unharmed, 30}, {Killed},   {Killed}},
    {"caterpillar",   {Unharmed, 30}, {Unharmed, 30}, {Unharmed}, {Killed}, "velocity=0 haveSpear=False"},
    {"ladybird",      {Killed},       {Unharmed, 30}, {Killed},   {Killed}, "velocity=0", 50},
    {"snail",         {Killed},       {Unharmed, 30}, {Killed},   {Killed}},
    {"snail",         {Unharmed, 30}, {Unharmed, 30}, {Killed},   {Killed}, "velocity=0 haveSpear=True"},
    {"wisp",          {Killed},       {Unharmed, 30}, {Killed},   {Killed}, "velocity=0", 50},
    {"thorn_snail",   {Hit},          {Unharmed, 30}, {Killed},   {Killed}},
    {"scorpion",      {Hit},          {Unharmed, 30}, {Killed},   {Killed}},
    {"gargoyle",      {Unharmed},     {Unharmed, 30}, {Unharmed}, {Killed}},
    {"hedgehog",      {Unharmed, 30}, {Unharmed, 30}, {Unharmed}, {Killed}},
    {"horned_lizard", {Unharmed, 30}, {Unharmed, 30}, {Unharmed}, {Killed}},
    {"monkey",        {Killed},       {Unharmed, 30}, {Killed},   {Killed}, "velocity=0", 50},
    {"mummy",         {Killed},       {Unharmed, 30}, {Killed},   {Killed}},
    {"boar",          {Hit},          {Unharmed, 30}, {Killed},   {Killed}},
    {"boar",          {Unharmed, 30}, {Unharmed, 30}, {Unharmed}, {Killed}, "velocity=-1 moveRange=900", 0, "attack"},
    // A hero above it makes it raise its spikes at once; and only the death of its skull is a kill.
    {"skeleton",      {Hit, 45},      {Unharmed, 45}, {Hit},      {Hit}},
    {"armadillo",     {Unharmed, 45}, {Unharmed, 45}, {Unharmed}, {Killed}, "timeRun=9000", 0, "attack"},
    {"armadillo",     {Killed},       {Unharmed, 45}, {Killed},   {Killed}, "timeRun=1", 0, "onAction2"},
    {"spider",        {Unharmed, 35}, {Unharmed, 35}, {Unharmed}, {Unharmed}, "", 70},
    {"urchin",        {Unharmed, 35}, {Unharmed, 35}, {Unharmed}, {Unharmed}},
    {"puffball",      {Unharmed},     {Unharmed, 20}, {Unharmed}, {Unharmed}},
    {"frog",          {Killed},       {Unharmed, 35}, {Killed},   {Killed}},
    {"frog",          {Killed, 35},   {Unharmed, 35}, {Killed},   {Killed}, "haveSpear=True"},
    {"hopper",        {Killed},       {Unharmed, 25}, {Killed},   {Killed}},
    {"hopper",        {Killed},       {Unharmed, 40}, {Killed},   {Killed}, "level=2"},
    {"jumper",        {Killed},       {Unharmed, 20}, {Killed},   {Killed}, ""},
    {"pumpkin_jumper",{Killed},       {Unharmed, 20}, {Killed},   {Killed}},
    {"bat",           {Unharmed, 20}, {Unharmed, 20}, {Killed},   {Killed}, "", 50},
    {"bee",           {Unharmed},     {Unharmed},     {Unharmed}, {Unharmed}, "velocity=0", 50},
    {"moth",          {Killed},       {Unharmed, 45}, {Killed},   {Killed}, "velocity=0", 50},
    {"moth",          {Killed, 45},   {Unharmed, 45}, {Killed},   {Killed}, "velocity=0 haveSpear=True", 50},
    {"balloon_pig",   {Killed},       {Unharmed, 45}, {Killed},   {Killed}, "velocity=0", 90},
    {"fish",          {Unharmed, 20}, {Unharmed, 20}, {Unharmed}, {Unharmed}, "", 50},
    {"catapult",      {Unharmed, 35}, {Unharmed, 35}, {Unharmed}, {Unharmed}},
    {"coconut_tree",  {Killed},       {Unharmed, 35}, {Killed},   {Killed}},
    // A hero who appears right above it meets its volley.
    {"fan_tree",      {Killed, 30},   {Unharmed, 20}, {Killed},   {Killed}},
    {"cactus",        {Unharmed, 20}, {Unharmed, 20}, {Unharmed}, {Killed}},
    // Its bite takes longer than this test waits.
    {"bite_tree",     {Unharmed},     {Unharmed},     {Killed},   {Killed}},
    {"frog",          {Killed},       {Unharmed, 20}, {Killed},   {Killed}, "monsterType=BossFrog", 0, "", true},
};
// clang-format on

/// Long enough for a knock-back to take its toll, and too short for a second meeting.
constexpr Millis aftermath = 350ms;

// The column is a pointer to member, so one function serves all four tests and reads the expected
// Outcome with kind.*column.
void expectOfEveryKind(Outcome Kind::*column, const std::function<void(EnemyArena&)>& move) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(fmt::format("{} {}", kind.prefab, kind.data));
        EnemyArena arena(kind.prefab, kind.data, kind.height);
        if (kind.isBossFrog)
            arena.meetBossFrog();
        if (!kind.during.empty()) {
            arena.holdHero({-300, -100});
            // A state that does not come in time gives HUGE_VAL. The ASSERT then leaves the
            // function, and the rows below are not tried.
            ASSERT_LT(arena.timeUntilShown(kind.during), HUGE_VAL);
        }
        // Read after the waiting, so that the move alone accounts for any loss.
        const int hits = arena.enemy->hp;

        move(arena);
        arena.run(aftermath);

        // The enemy may be gone by now, so the Ref is tested before its hp is read.
        const bool isHit = arena.enemy && arena.enemy->hp < hits;
        // A kill outranks a hit. The slammed skeleton has lost hp but counts no kill, so it comes
        // out as Hit.
        EXPECT_EQ(arena.kills() > 0 ? Killed : isHit ? Hit : Unharmed, (kind.*column).enemy);
        EXPECT_LE(arena.kills(), 1);
        EXPECT_EQ(LifeBar::maxLife - arena.health(), (kind.*column).healthLost);
    }
}

TEST(EveryEnemy, IsStomped) {
    expectOfEveryKind(&Kind::stomp, [](EnemyArena& arena) { arena.stomp(); });
}

TEST(EveryEnemy, IsTouchedByTheTorso) {
    expectOfEveryKind(&Kind::touch, [](EnemyArena& arena) {
        const Rect box = arena.enemy->body()->bounds();
        // Puts the lower edge of the torso 5 below that of the enemy's body. The hero moves
        // upwards, so this is not the fall onto the top that a stomp is.
        arena.dropHero({box.center().x, box.bottom - Player::torsoBox.bottom + 5});
        arena.player().vy = -100;
    });
}

TEST(EveryEnemy, IsRolledThrough) {
    expectOfEveryKind(&Kind::roll, [](EnemyArena& arena) {
        Player& hero = arena.player();
        // The hero starts 600 to the left of the enemy and faces right, so the roll has to cross
        // its place.
        arena.dropHero({EnemyArena::homeX - 600, EnemyArena::groundY - 100});
        hero.face(1);
        // An ASSERT in this lambda leaves the lambda alone; the caller still runs the aftermath
        // and compares the outcome.
        ASSERT_TRUE(hero.activeSkill("roll"));
        const auto hasPassed = [&] {
            // A hopper must not be up in the air when the hero comes by.
            Enemy* enemy = arena.enemy.get();
            // This runs whenever the condition is evaluated and pins the hopper to its home. Once
            // its hp is used up it is left alone, so that its death can take its course.
            if ((dynamic_cast<HoppingEnemy*>(enemy) || dynamic_cast<BossFrog*>(enemy)) && enemy->hp > 0)
                enemy->setPosition(arena.home);
            // An enemy that has been removed counts as passed, and testing for it first guards the
            // access to its x.
            return !arena.enemy || hero.x > arena.enemy->x;
        };
        ASSERT_TRUE(arena.runUntil(hasPassed, 6s));
        // If the roll had ended before the meeting, the outcome would belong to a plain touch.
        ASSERT_EQ(hero.inSkillUsing, Player::Skill::Roll);
    });
}

TEST(EveryEnemy, IsSlammed) {
    expectOfEveryKind(&Kind::slam, [](EnemyArena& arena) { arena.slam(); });
}

} // namespace
} // namespace kipzo
