/*
 * Holds the player record in data_ and moves it between memory and the protected save file.
 * Stages, skills, mana and items are reached through getData, which runs loadData while data_ is
 * empty, so the first access may read the file, show the tamper alert and write defaults. Later
 * changes stay in memory until something calls saveData.
 */
#include "progress/UserDataUtility.hpp"

#include "progress/Alerts.hpp"
#include "progress/Analytics.hpp"
#include "toolkit/Toolkit.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

bool UserDataUtility::hasSaveFile() const {
    return toolkit_.engine.files.exists(fileName, Directory::Documents);
}

UserData& UserDataUtility::initData() {
    return *(data_ = UserData{});
}

UserData& UserDataUtility::loadData() {
    const auto [record, isTampered] = toolkit_.saves.loadProtectedData(fileName);
    if (isTampered)
        showTamperAlert(toolkit_.engine.system);
    // A record without "currentMap" counts as no save, so it ends in saved defaults too. A
    // tampered record is dropped even if it has the key.
    if (!isTampered && record.contains("currentMap"))
        return *(data_ = UserData::fromJson(record));
    initData();
    saveData();
    return *data_;
}

void UserDataUtility::saveData() {
    if (data_)
        toolkit_.saves.saveData(data_->toJson(), std::string(fileName), Protection::Protected);
}

void UserDataUtility::setCurrentMap(std::string_view mapKey) {
    UserData& data = getData();
    if (!data.isCompleted)
        analytics_.sendEvent("Set Current Map", mapKey);
    // The key is parsed before the exchange, so a malformed one throws with both stages still as
    // they were.
    data.preMap = std::exchange(data.currentMap, MapRecord::fromKey(mapKey));
}

void UserDataUtility::setMapToGo(std::string_view areaName) {
    UserData& data = getData();
    data.preMap = data.currentMap = {std::string(areaName), 1};
}

void UserDataUtility::resetCurrentMap() {
    getData().currentMap.index = 1;
    saveData();
}

void UserDataUtility::addSkill(SkillKind kind) {
    auto& skills = getData().skills;
    if (std::ranges::count(skills, kind, &Skill::kind) == 0)
        skills.push_back({.kind = kind});
}

void UserDataUtility::getMana(int delta) {
    for (Skill& skill : getData().skills) {
        // The delta may be negative. With 2 of 3 mana, a delta of 5 gives 3 and emits; the same
        // again stays at 3 and is silent.
        const int mana = std::clamp(skill.currentMana + delta, 0, skill.requireMana);
        if (std::exchange(skill.currentMana, mana) != mana)
            updateMana.emit(skill);
    }
}

void UserDataUtility::useItem(std::string_view name) {
    auto& items = getData().items;
    const auto found = items.find(name);
    if (found == items.end())
        throw Error(fmt::format("dont have item:{}", name));
    --found->second;
}

bool UserDataUtility::checkHasItem(std::string_view name) {
    const auto& items = getData().items;
    const auto found = items.find(name);
    // An item that was used up keeps its entry with a count of 0, so finding it is not enough.
    return found != items.end() && found->second > 0;
}

bool UserDataUtility::checkCanShowAds() {
    toolkit_.engine.print("UserData check show ads\t{}", getData().canShowAds);
    return getData().canShowAds;
}

} // namespace kipzo
