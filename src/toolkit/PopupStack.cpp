/*
 * Keeps references that turn empty when their popup is gone; popups skips such entries, and erase
 * sweeps them out along with its target.
 */
#include "toolkit/PopupStack.hpp"

#include "toolkit/Popup.hpp"

namespace kipzo {

void PopupStack::push(Popup& popup) {
    // Erasing first keeps one entry per popup.
    erase(popup);
    popups_.emplace_back(popup);
}

void PopupStack::erase(const Popup& popup) {
    std::erase_if(popups_, [&](const Ref<Popup>& entry) { return !entry || entry.get() == &popup; });
}

std::vector<Popup*> PopupStack::popups() const {
    std::vector<Popup*> open;
    for (const Ref<Popup>& entry : popups_)
        if (entry)
            open.push_back(entry.get());
    return open;
}

Popup* PopupStack::top() const {
    const auto open = popups();
    return open.empty() ? nullptr : open.back();
}

} // namespace kipzo
