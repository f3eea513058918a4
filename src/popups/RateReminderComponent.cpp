/*
 * Keeps a counter and an opt-out flag in a small save file. The record is read on first use and
 * then held in memory, and both changing methods write it back at once. The two store links are
 * copied at construction and opened on request.
 */
#include "popups/RateReminderComponent.hpp"

#include "progress/OutsideServices.hpp"
#include "toolkit/Toolkit.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

constexpr const char* fileName = "reminder.dat";
constexpr double largestCount = 1e9;

} // namespace

RateReminderComponent::RateReminderComponent(Toolkit& toolkit, const OutsideServices& services)
    : toolkit_(toolkit), storeLink_(services.storeLink),
      targetLink_(services.targetStore == "apple" ? services.appleStoreLink : services.storeLink) {}

bool RateReminderComponent::checkShowRate() {
    ++record().count;
    save();
    return !record().disableReminder;
}

void RateReminderComponent::disableReminder() {
    record().disableReminder = true;
    save();
}

void RateReminderComponent::open(const std::string& link) const {
    if (!link.empty())
        toolkit_.engine.system.openUrl(link);
}

RateReminderComponent::Record& RateReminderComponent::record() {
    if (record_)
        return *record_;
    record_ = Record{};
    if (Json stored = toolkit_.saves.loadData(fileName); stored.is_object()) {
        // A missing key reads as null and leaves the default of 0. Clamping comes before the cast
        // because a double outside the range of int has no defined conversion: -3 becomes 0, and
        // 5e12 becomes 1000000000.
        if (stored["count"].is_number())
            record_->count = static_cast<int>(std::clamp(stored["count"].get<double>(), 0.0, largestCount));
        record_->disableReminder = stored["disableReminder"] == true;
    }
    return *record_;
}

void RateReminderComponent::save() {
    Json stored{{"count", record().count}};
    if (record().disableReminder)
        stored["disableReminder"] = true;
    toolkit_.saves.saveData(stored, fileName, Protection::Plain);
}

} // namespace kipzo
