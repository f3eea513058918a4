#pragma once

#include "engine/Signal.hpp"
#include "progress/UserData.hpp"

namespace kipzo {

class Analytics;
class Toolkit;

/// Owns the player record. The record in memory is the truth and the file its copy: nothing here saves unless
/// it says so. Every accessor loads the record first if need be, and references to it stay valid.
class UserDataUtility {
public:
    static constexpr std::string_view fileName = "userdata.dat";

    UserDataUtility(Toolkit& toolkit, Analytics& analytics) : toolkit_(toolkit), analytics_(analytics) {}

    /// A skill's mana has changed.
    Signal<const Skill&> updateMana;

    /// False on a first start, until the record is loaded.
    bool hasSaveFile() const;
    bool isLoaded() const { return data_.has_value(); }

    /// Starts from the defaults.
    UserData& initData();
    /// Reads the file. Without one, or after telling the player that it was tampered with, saves the
    /// defaults.
    UserData& loadData();
    /// Does nothing before the record is loaded.
    void saveData();
    UserData& getData() { return data_ ? *data_ : loadData(); }

    /// The key of the current stage.
    std::string getCurrentMap() { return getData().currentMap.key(); }
    /// The current stage becomes the previous one. Throws for a malformed key.
    void setCurrentMap(std::string_view mapKey);
    /// Makes the first stage of the area both the current and the previous one.
    void setMapToGo(std::string_view areaName);
    /// Goes back to the first stage of the current area, and saves.
    void resetCurrentMap();

    void setCompleted() { getData().isCompleted = true; }
    bool getIsCompleted() { return getData().isCompleted; }

    const std::vector<Skill>& getSkills() { return getData().skills; }
    /// With full mana, unless it is known already.
    void addSkill(SkillKind kind);
    /// Adds to the mana of every skill, within its limits.
    void getMana(int delta);

    void addItem(const std::string& name) { ++getData().items[name]; }
    /// Throws for an item that was never added.
    void useItem(std::string_view name);
    bool checkHasItem(std::string_view name);

    bool checkCanShowAds();

private:
    Toolkit& toolkit_;
    Analytics& analytics_;
    std::optional<UserData> data_;
};

} // namespace kipzo
