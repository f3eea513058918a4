/*
 * Turns the player record into JSON and back. Reading starts from a default record and overwrites
 * a field only with a value of the right type and range, so one bad member does not spoil the
 * others. isCompleted is read before the maps, because it decides whether they may name the
 * journey's end. Writing also puts out a skill's requireMana and image, which reading ignores.
 */
#include "progress/UserData.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace kipzo {

namespace {

/// Far beyond any real count, and far from overflowing.
constexpr int largestCount = 1'000'000'000;

// contains() is false for anything but an object, so a missing parent gives null here too and
// lookups can be nested. The test is needed, as indexing a const object with an absent name is
// undefined.
Json memberOf(const Json& record, const char* name) {
    return record.contains(name) ? record[name] : Json();
}

// The value is checked as a double before the cast, since casting one beyond the range of int is
// undefined. 3.0 gives 3, while 2.5 and 1e12 give nothing.
std::optional<int> wholeNumber(const Json& value, int low, int high) {
    if (!value.is_number())
        return std::nullopt;
    const double number = value;
    if (number < low || number > high || number != std::floor(number))
        return std::nullopt;
    return static_cast<int>(number);
}

// A number out of range is not clamped: 120 coins leave the default 0, not 99.
void readNumber(int& field, const Json& record, const char* name, int low, int high) {
    field = wholeNumber(memberOf(record, name), low, high).value_or(field);
}

void readFlag(bool& field, const Json& record, const char* name) {
    if (const Json value = memberOf(record, name); value.is_boolean())
        field = value;
}

// Switches are stored as 0 or 1. A 2, or a JSON true, leaves the field as it was.
void readSwitch(bool& field, const Json& record, const char* name) {
    field = wholeNumber(memberOf(record, name), 0, 1).value_or(field) == 1;
}

// Works on a local map, so a refused name leaves the field whole. "Valley" with index 7 becomes
// "Valley 1", because the new map starts at 1 and 7 exceeds its three stages.
void readMap(MapRecord& field, const Json& record, bool isCompleted) {
    const Json name = memberOf(record, "name");
    if (!name.is_string())
        return;
    MapRecord map{.name = name.get<std::string>()};
    if (const Area* area = findArea(map.name))
        readNumber(map.index, record, "index", 1, area->stageCount);
    else if (map.name != completeGameArea || !isCompleted)
        return;
    field = map;
}

std::vector<Skill> readSkills(const Json& list) {
    std::vector<Skill> skills;
    if (!list.is_array())
        return skills;
    for (const Json& record : list) {
        for (Skill skill : {Skill{SkillKind::Roll}, Skill{SkillKind::Foot}}) {
            // Skips unknown names and any repeat of a skill, so the first entry of each kind
            // counts and the order of the list is kept.
            if (memberOf(record, "name") != skill.name() ||
                std::ranges::count(skills, skill.kind, &Skill::kind) > 0)
                continue;
            // A stored mana of 150 is refused, and the skill keeps its full 100.
            readNumber(skill.currentMana, record, "currentMana", 0, skill.requireMana);
            skills.push_back(skill);
        }
    }
    return skills;
}

// An entry whose value read() refuses is left out rather than counted as 0.
template <class Read>
std::map<std::string, int, std::less<>> readCounts(const Json& record, Read read) {
    std::map<std::string, int, std::less<>> counts;
    if (record.is_object())
        for (const auto& [name, value] : record.items())
            if (const auto count = read(value))
                counts[name] = *count;
    return counts;
}

Json mapToJson(const MapRecord& map) {
    return {{"name", map.name}, {"index", map.index}};
}

} // namespace

UserData UserData::fromJson(const Json& record) {
    UserData data;
    readFlag(data.isCompleted, record, "isCompleted");
    readFlag(data.canShowAds, record, "canShowAds");
    readMap(data.currentMap, memberOf(record, "currentMap"), data.isCompleted);
    readMap(data.preMap, memberOf(record, "preMap"), data.isCompleted);
    readNumber(data.numCoin, record, "numCoin", 0, maxCoins);
    // The range from -1 to 6 takes in 0, which is refused separately and leaves the default of 3.
    // The -1 of a game over is kept.
    if (const auto lives = wholeNumber(memberOf(record, "numLife"), livesAfterGameOver, maxLives);
        lives && *lives != 0)
        data.numLife = *lives;
    data.skills = readSkills(memberOf(record, "skills"));
    data.items = readCounts(memberOf(record, "items"), [](const Json& count) {
        return wholeNumber(count, -largestCount, largestCount);
    });
    // Each counter is an object with a "num" member, the shape that toJson() writes.
    data.achievementInfos = readCounts(memberOf(record, "achievementInfos"), [](const Json& counter) {
        return wholeNumber(memberOf(counter, "num"), 0, largestCount);
    });
    const Json setting = memberOf(record, "setting");
    readSwitch(data.setting.bgm, setting, "bgm");
    readSwitch(data.setting.sfx, setting, "sfx");
    readSwitch(data.setting.activeSnow, setting, "activeSnow");
    return data;
}

Json UserData::toJson() const {
    // Starting from an object makes an empty set of counters come out as {} instead of null. The
    // list of skills below starts as an array for the same reason.
    Json counters = Json::object();
    for (const auto& [identifier, count] : achievementInfos)
        counters[identifier]["num"] = count;
    Json skillList = Json::array();
    for (const Skill& skill : skills)
        skillList.push_back({{"requireMana", skill.requireMana},
                             {"name", skill.name()},
                             {"currentMana", skill.currentMana},
                             {"image", skill.image()}});
    // The three switches are written as int because readSwitch() accepts only numbers, whereas
    // isCompleted and canShowAds stay booleans for readFlag().
    return {
        {"currentMap", mapToJson(currentMap)},
        {"preMap", mapToJson(preMap)},
        {"numCoin", numCoin},
        {"numLife", numLife},
        {"items", items},
        {"setting",
         {{"bgm", int{setting.bgm}}, {"sfx", int{setting.sfx}}, {"activeSnow", int{setting.activeSnow}}}},
        {"isCompleted", isCompleted},
        {"achievementInfos", counters},
        {"skills", skillList},
        {"canShowAds", canShowAds},
    };
}

} // namespace kipzo
