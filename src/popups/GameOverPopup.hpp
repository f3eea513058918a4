#pragma once

#include "popups/CardPopup.hpp"

namespace kipzo {

/// Shown when the last life is lost. It reports one choice, and stays until it is hidden.
class GameOverPopup : public CardPopup {
public:
    explicit GameOverPopup(Game& game);

    std::string_view className() const override { return "GameOverPopup"; }

    Signal<> replay;
    Signal<> mainmenu;

private:
    Task showButtons() override;
};

} // namespace kipzo
