#pragma once

#include "engine/Ref.hpp"

#include <vector>

namespace kipzo {

class Popup;

/// The popups that are open. One that is removed while shown leaves by itself.
class PopupStack {
public:
    /// A popup that is here already moves to the top.
    void push(Popup& popup);
    void erase(const Popup& popup);

    /// Bottom first.
    std::vector<Popup*> popups() const;
    /// Null when none is open.
    Popup* top() const;
    bool empty() const { return top() == nullptr; }

private:
    std::vector<Ref<Popup>> popups_;
};

} // namespace kipzo
