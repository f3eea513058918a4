#pragma once

#include <optional>
#include <string>

namespace kipzo {

class Toolkit;
struct OutsideServices;

/// Remembers, in "reminder.dat", how often the player was due to be asked for a rating, and whether to ask
/// again.
class RateReminderComponent {
public:
    RateReminderComponent(Toolkit& toolkit, const OutsideServices& services);

    /// Counts the occasion, and answers whether to show the RateReminderPopup.
    bool checkShowRate();
    int count() { return record().count; }
    void disableReminder();

    /// The page in the store that the build is for, and the one in the Android store. An empty link opens
    /// nothing.
    void openTargetStore() const { open(targetLink_); }
    void openStorePage() const { open(storeLink_); }

private:
    struct Record {
        int count = 0;
        bool disableReminder = false;
    };

    Record& record();
    void save();
    void open(const std::string& link) const;

    Toolkit& toolkit_;
    std::string storeLink_;
    std::string targetLink_;
    std::optional<Record> record_;
};

} // namespace kipzo
