#pragma once

#include "popups/CardPopup.hpp"

namespace kipzo {

/// Asks for a rating, and hides itself on any answer. `Game::isShowingRateReminder` is set until the
/// listeners of `onHide` have run. An exit that shows it shows no advert:
///
///     if (game.rateReminder.checkShowRate()) {
///         auto& reminder = scene.add<RateReminderPopup>(game);
///         reminder.show();
///         co_await reminder.onHide;
///     }
class RateReminderPopup : public CardPopup {
public:
    explicit RateReminderPopup(Game& game);

    std::string_view className() const override { return "RateReminderPopup"; }

    void show(Callback onDone = {}, bool noFade = false) override;

private:
    Task showButtons() override;
    void answer(std::string_view action, Callback onHidden = {});
    void onRemove() override;

    Button& btnYes_;
    Button& btnLater_;
    Button& btnNo_;
};

} // namespace kipzo
