#pragma once

#include "popups/CardPopup.hpp"

namespace kipzo {

/// Asks whether to leave the game. No closes it; after Yes it stays, and the listener decides what follows.
class ConfirmQuitPopup : public CardPopup {
public:
    explicit ConfirmQuitPopup(Game& game);

    std::string_view className() const override { return "ConfirmQuitPopup"; }

    Signal<> quit;

private:
    Task showButtons() override;
};

} // namespace kipzo
