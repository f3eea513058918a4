/*
 * Picks one point to tap. A popup on top comes before dialogs, and of several dialogs only the
 * first is answered.
 */
#include "playtest/pilot/Screens.hpp"

#include "playtest/FindShown.hpp"
#include "playtest/Playtest.hpp"
#include "popups/dialog/Dialog.hpp"
#include "toolkit/Popup.hpp"

namespace kipzo::pilot {

namespace {

const Button* buttonThatLeadsOn(Popup& popup) {
    for (const Button* button : findShown<Button>(popup))
        if (button->name == "level_failed_retry.png" || button->name == "level_pass_continue.png")
            return button;
    // A game over popup without either button gives null, so its close button is never pressed.
    return popup.className() == "GameOverPopup" ? nullptr : popup.btnClose.get();
}

} // namespace

void answerScreen(Playtest& playtest) {
    const Button* button = nullptr;
    if (Popup* popup = playtest.game.toolkit.showPopup.top())
        button = buttonThatLeadsOn(*popup);
    else if (const auto dialogs = findShown<Dialog>(playtest.engine.stage); !dialogs.empty())
        button = dialogs[0]->btnGo->isVisible ? dialogs[0]->btnGo.get() : dialogs[0]->btnSkip.get();
    // With no visible button the tap still happens, in the middle of the screen.
    playtest.tap(button && button->isVisible ? button->contentBounds().center()
                                             : playtest.engine.screen.center());
}

} // namespace kipzo::pilot
