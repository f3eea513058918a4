/*
 * Runs the rating card: two or three buttons pop in one after another, and the chosen one becomes
 * an analytics event, a hide and, for Yes and No, a follow-up passed to that hide. Touch is
 * disabled on an answer and enabled again by the onHide listener. The game's flag is set in show
 * and cleared on removal.
 */
#include "popups/RateReminderPopup.hpp"

#include "popups/Game.hpp"

namespace kipzo {

namespace {

constexpr Card ratingCard{.atlas = "popupQuitTexture",
                          .keepsAtlas = true,
                          .layout = {"rateReminderPopup", "rateReminderPopup"},
                          .content = {"popup_rating1_spine", "popup_rating2_spine"},
                          .offset = {4, -105},
                          .sound = "u23",
                          .loopDelay = 1500ms,
                          .buttonDelay = 500ms};

constexpr Millis answerPopTime = 400ms;
constexpr float spreadWithoutNo = 50;

} // namespace

RateReminderPopup::RateReminderPopup(Game& game)
    : CardPopup(game, ratingCard), btnYes_(gui_.get<Button>("btnYes")),
      btnLater_(gui_.get<Button>("btnLater")), btnNo_(gui_.get<Button>("btnNo")) {
    for (Button* button : {&btnYes_, &btnLater_, &btnNo_})
        button->hide();
    // Before the caller's listeners, so that an iris which they close keeps its own block.
    onHide.connect(*this, [this] { toolkit().setDisableTouch(false, "rate reminder"); });
}

void RateReminderPopup::show(Callback onDone, bool noFade) {
    game_.isShowingRateReminder = true;
    CardPopup::show(std::move(onDone), noFade);
}

void RateReminderPopup::onRemove() {
    game_.isShowingRateReminder = false;
    CardPopup::onRemove();
}

Task RateReminderPopup::showButtons() {
    // checkShowRate raises the count before the card is shown, so a first showing sees 1 and
    // leaves No out, while the second sees 2 and offers it.
    const bool offersNo = game_.rateReminder.count() % 2 == 0;
    if (!offersNo) {
        btnYes_.x -= spreadWithoutNo;
        btnLater_.x += spreadWithoutNo;
    }
    co_await popIn(btnYes_, answerPopTime);
    co_await popIn(btnLater_, answerPopTime);
    if (offersNo)
        co_await popIn(btnNo_, answerPopTime);

    // The answers are attached only after the last button has popped in, so no choice is on offer
    // during the reveal.
    offerChoice(btnYes_, "u11", [this] {
        answer("Click Yes", [this] {
            game_.rateReminder.openTargetStore();
            game_.rateReminder.disableReminder();
        });
    });
    offerChoice(btnNo_, "u25",
                [this] { answer("Click No", [this] { game_.rateReminder.disableReminder(); }); });
    offerChoice(btnLater_, "u25", [this] { answer("Click Later"); });
    // Later is the one answer that leaves the saved record as it is, and it also becomes the
    // card's close button.
    btnClose = btnLater_;
}

void RateReminderPopup::answer(std::string_view action, Callback onHidden) {
    toolkit().setDisableTouch(true, "rate reminder");
    game_.progress.analytics.sendEvent("Show Rate", action, game_.userData.getCurrentMap());
    hide(std::move(onHidden));
}

} // namespace kipzo
