#include "toolkit/extras/RadioGroup.hpp"

#include <fmt/core.h>

namespace kipzo {

void RadioGroup::addButton(const Entry& entry) {
    buttons_.insert_or_assign(entry.name, entry);
    entry.displayObject->toggle.connect(*this, [this, entry](bool isActive) { onToggle(entry, isActive); });
}

void RadioGroup::removeButton(std::string_view buttonName) {
    buttons_.erase(std::string(buttonName));
}

bool RadioGroup::setEnable(bool isEnabled, std::string_view buttonName, std::string_view exceptName) {
    enable_ = isEnabled;
    for (const auto& [known, entry] : buttons_)
        if (entry.displayObject && (buttonName.empty() ? known != exceptName : known == buttonName))
            entry.displayObject->setEnabledKeepingLook(isEnabled);
    return buttonName.empty() || find(buttonName);
}

void RadioGroup::setVisible(bool areVisible) {
    for (const auto& [known, entry] : buttons_)
        if (entry.displayObject)
            entry.displayObject->isVisible = areVisible;
}

void RadioGroup::selectButton(std::string_view buttonName, bool initSelect) {
    const Entry* entry = find(buttonName);
    if (!entry)
        throw Error(fmt::format("RadioGroup: Unknown button {}", buttonName));
    selected_ = entry->name;
    entry->displayObject->setState(true);
    choose(*entry, initSelect);
}

const std::string& RadioGroup::selectIndex(int index) {
    for (const auto& [known, entry] : buttons_) {
        if (!entry.displayObject)
            continue;
        entry.displayObject->setState(entry.index == index);
        if (entry.index == index)
            selected_ = known;
    }
    selectedIndex_ = index;
    return selected_;
}

void RadioGroup::onToggle(const Entry& entry, bool isActive) {
    if (!entry.displayObject)
        return;
    if (enable_ && isActive)
        choose(entry, false);
    else
        entry.displayObject->setState(!isActive);
}

void RadioGroup::choose(const Entry& entry, bool initSelect) {
    for (const auto& [known, other] : buttons_)
        if (other.displayObject && other.displayObject != entry.displayObject)
            other.displayObject->setState(false);
    std::optional<Direction> direction;
    if (entry.index && entry.index != selectedIndex_) {
        direction = entry.index > selectedIndex_ ? Direction::Right : Direction::Left;
        selectedIndex_ = *entry.index;
    }
    selectedChange.emit({*entry.displayObject, entry.name, entry.index, direction, initSelect});
}

const RadioGroup::Entry* RadioGroup::find(std::string_view buttonName) const {
    const auto found = buttons_.find(buttonName);
    return found != buttons_.end() && found->second.displayObject ? &found->second : nullptr;
}

} // namespace kipzo
