#include "playtest/pilot/Screens.hpp"

#include "playtest/Playtest.hpp"
#include "popups/dialog/Dialog.hpp"
#include "toolkit/Popup.hpp"

namespace kipzo::pilot {

namespace {

/// The frontmost visible object of a class that passes the test.
template <class T, class Test>
T* findShown(DisplayObject& object, const Test& test) {
    if (!object.isVisible)
        return nullptr;
    if (auto* found = dynamic_cast<T*>(&object); found && test(*found))
        return found;
    if (auto* group = dynamic_cast<Group*>(&object))
        for (std::size_t i = group->numChildren(); i-- > 0;)
            if (T* found = findShown<T>(group->child(i), test))
                return found;
    return nullptr;
}

bool leadsOn(const Button& button) {
    return button.name == "level_failed_retry.png" || button.name == "level_pass_continue.png";
}

} // namespace

void answerScreen(Playtest& playtest) {
    const auto any = [](const auto&) { return true; };
    const Button* button = nullptr;
    if (Popup* popup = playtest.game.toolkit.showPopup.top()) {
        button = findShown<Button>(*popup, leadsOn);
        if (!button && popup->className() != "GameOverPopup")
            button = popup->btnClose.get();
    } else if (Dialog* dialog = findShown<Dialog>(playtest.engine.stage, any)) {
        button = findShown<Button>(*dialog, any);
    }
    if (button)
        playtest.tap(*button);
    else
        playtest.tap(playtest.engine.screen.center());
}

} // namespace kipzo::pilot
