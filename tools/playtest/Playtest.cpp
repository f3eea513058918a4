/*
 * Runs the whole app inside a Simulation and offers what a test or script needs: ways into a
 * level, and a report of how things stand. levelScene(), map() and hero() look their object up
 * afresh on each call, so a caller should not keep the pointers across frames. A map is entered in
 * two steps, beginMap() and then runUntilHeroAppears(). Two listeners gather analytics and count
 * deaths, which state() then reports.
 */
#include "playtest/Playtest.hpp"

#include "level/LifeBar.hpp"
#include "level/hero/Player.hpp"
#include "popups/SceneNames.hpp"
#include "scenes/LevelScene.hpp"
#include "toolkit/Popup.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Rounds to two decimals: 3.14159 becomes 314 and then 3.14.
double rounded(double value) {
    return std::round(value * 100) / 100;
}

// No hero gives a JSON null, so the key stays in the report.
OrderedJson describe(const Player* hero) {
    if (!hero)
        return nullptr;
    return {{"x", rounded(hero->x)},
            {"y", rounded(hero->y)},
            {"vx", rounded(hero->vx)},
            {"vy", rounded(hero->vy)},
            {"state", hero->displayState()}};
}

// Without a map the result is an empty object, not null. Names whose entity is null are left out.
OrderedJson namedEntities(const LevelMap* map) {
    OrderedJson entities = OrderedJson::object();
    if (map)
        for (const auto& [name, entity] : map->tableObjects)
            if (entity)
                entities[name] = {{"x", rounded(entity->x)}, {"y", rounded(entity->y)}};
    return entities;
}

OrderedJson describe(const AnalyticsEvent& event) {
    OrderedJson described{{"category", event.category}, {"action", event.action}, {"label", event.label}};
    // The key is left out, rather than null, when the event has no value.
    if (event.value)
        described["value"] = *event.value;
    return described;
}

// The first stage, and one that is not in the list, get the preMap of a new record.
MapRecord stageBefore(const MapRecord& stage) {
    const auto stages = allStages();
    const auto found = std::ranges::find(stages, stage);
    return found == stages.begin() || found == stages.end() ? UserData().preMap : *std::prev(found);
}

/// What each boss teaches when it is beaten.
constexpr std::array<std::pair<std::string_view, SkillKind>, 2> teachers{{
    {"GiantFrogBoss", SkillKind::Roll},
    {"BossPumpkin", SkillKind::Foot},
}};

// The walk stops short of the stage itself, so its own boss has taught nothing yet. For a stage
// that is not in the list, it runs to the end and gathers what every listed boss teaches.
std::vector<SkillKind> skillsBefore(const MapRecord& stage) {
    const auto stages = allStages();
    const auto found = std::ranges::find(stages, stage);
    std::vector<SkillKind> skills;
    for (auto before = stages.begin(); before != found; ++before)
        for (const auto& [boss, skill] : teachers)
            if (before->name == boss)
                skills.push_back(skill);
    return skills;
}

} // namespace

Playtest::Playtest(const Options& options, const OutsideServices& services)
    : Simulation(options), app(engine, services), game(app.game), seed(options.seed) {
    // Both listeners are connected before app.start(), or they would miss what happens during it.
    game.progress.analytics.sent.connect(listening_,
                                         [this](const AnalyticsEvent& event) { analytics.push_back(event); });
    engine.enterFrame.connect(listening_, [this](const FrameEvent&) {
        // A death is a hero who was there in the last frame and is missing now on the same map.
        // When the map itself has changed, the missing hero belonged to another level and is not
        // counted. The watched pointers are compared, not followed, since their objects may be
        // gone.
        const LevelMap* current = map();
        if (current && current == watchedMap_ && watchedHero_ && !current->player)
            ++deaths;
        watchedMap_ = current;
        watchedHero_ = hero();
    });
    app.start();
}

LevelScene* Playtest::levelScene() const {
    return dynamic_cast<LevelScene*>(engine.scenes.current());
}

LevelMap* Playtest::map() const {
    return levelScene() ? levelScene()->currentMap.get() : nullptr;
}

Player* Playtest::hero() const {
    return map() ? map()->player.get() : nullptr;
}

void Playtest::passStartUp() {
    if (!runUntil([&] { return engine.scenes.currentName() != sceneName::loading; }, 60s))
        throw Error("The loading scene does not end");
}

bool Playtest::enterMap(std::string_view mapKey) {
    beginMap(mapKey);
    return runUntilHeroAppears();
}

bool Playtest::enterStageOfJourney(std::string_view mapKey) {
    // Start-up must be over before the user data is touched, since loading the record early would
    // turn a first start into a return.
    passStartUp();
    for (const SkillKind skill : skillsBefore(MapRecord::fromKey(mapKey)))
        game.userData.addSkill(skill);
    return enterMap(mapKey);
}

void Playtest::beginMap(std::string_view mapKey) {
    passStartUp();
    // The first stage is reached as the journey reaches it. A later one comes from the stage before it in
    // this run, so that the travel unloads that stage's atlases.
    const bool isFirstStage = !levelScene();
    // This must precede the reading of record.currentMap, or preMap would become the stage before
    // the old map. The scene is entered last, when the record is complete.
    game.userData.setCurrentMap(mapKey);
    if (UserData& record = game.userData.getData(); isFirstStage)
        record.preMap = stageBefore(record.currentMap);
    engine.scenes.gotoScene(sceneOfMap(mapKey));
}

bool Playtest::runUntilHeroAppears() {
    // A lesson at the spawn point holds the hero back until its popup is answered.
    const auto hasAppeared = [&] { return hero() && (hero()->isVisible || !game.toolkit.showPopup.empty()); };
    // Leaving the level scene also ends the wait, and then the result is false; 120 s without
    // either is an error. Call this after beginMap(), since a missing level scene is taken for a
    // failed build.
    if (!runUntil([&] { return !levelScene() || hasAppeared(); }, 120s))
        throw Error("The hero does not appear");
    return hasAppeared();
}

// Reading has an effect: each std::exchange empties its list into the line, so a second call
// straight after shows no sounds, analytics or alerts. Lives and stars come from the life bar
// while there is one, otherwise from the record.
std::string Playtest::state() {
    const LifeBar* hud = map() ? map()->lifeBar.get() : nullptr;
    // Asking for the record would load it, and so turn a first start into a return.
    const UserData record = game.userData.isLoaded() ? game.userData.getData() : UserData();
    OrderedJson state{{"time", std::lround(engine.now().count())},
                      {"scene", engine.scenes.currentName()},
                      {"map", record.currentMap.key()},
                      {"running", map() && map()->isRunning()},
                      {"touchBlocked", game.toolkit.isTouchBlocked()},
                      {"popups", OrderedJson::array()},
                      {"hero", describe(hero())},
                      {"health", hud ? OrderedJson(hud->currentLife()) : nullptr},
                      {"lives", hud ? hud->numLife() : record.numLife},
                      {"deaths", deaths},
                      {"stars", hud ? hud->numCoin() : record.numCoin},
                      {"entities", namedEntities(map())},
                      {"live",
                       {{"objects", engine.objectCount()},
                        {"bodies", engine.physics.bodyCount()},
                        {"timers", engine.timers.count()},
                        {"transitions", engine.transitions.count()},
                        {"listeners", engine.listenerCount()}}},
                      {"sounds", std::exchange(sounds, {})},
                      {"analytics", OrderedJson::array()},
                      {"alerts", OrderedJson::array()}};
    // The lists begin as explicit empty arrays, so they print as [] when nothing is added.
    for (const Popup* popup : game.toolkit.showPopup.popups())
        state["popups"].push_back(popup->className());
    for (const AnalyticsEvent& event : std::exchange(analytics, {}))
        state["analytics"].push_back(describe(event));
    for (const Alert& alert : std::exchange(system.alerts, {}))
        state["alerts"].push_back(alert.message);
    // An indent of -1 keeps everything on one line. With replace, text that is not valid UTF-8
    // gets replacement characters, where the default handler would throw and lose the report.
    return state.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace kipzo
