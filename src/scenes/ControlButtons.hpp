#pragma once

#include "scenes/KeyCap.hpp"
#include "scenes/ManaBar.hpp"
#include "toolkit/ActionHoldButton.hpp"

namespace kipzo {

class LevelMap;
class Player;

/// The hold buttons of the dive and the pinwheel, with the pinwheel's mana bar. They last for a visit of a
/// scene. The keys and pad buttons of the dive and the glide press them as a finger would, and show on them
/// while the player uses them.
class ControlButtons : public Group {
    Game& game_;
    const Ref<LevelMap>& currentMap_;

public:
    /// `currentMap` is the scene's own field, read at every press. `restAlpha` is that of a button not
    /// pressed.
    ControlButtons(Game& game, const Ref<LevelMap>& currentMap, float restAlpha = 1);

    ActionHoldButton& dropDownButton;
    ActionHoldButton& pinwheelButton;
    ManaBar& manabar;
    KeyCap& dropDownCap;
    KeyCap& pinwheelCap;

    void showButtons(bool dropDown, bool pinwheel);
    void recoveryFullMana() { manabar.recoveryFullMana(); }

    /// Draws attention to the pinwheel button until the player has held it, or until it is cleared.
    void highlightPinwheelButton();
    void clearHighlight();
    bool isHighlighting() const { return static_cast<bool>(groupHighlight_); }

private:
    ActionHoldButton& addButton(std::string_view frame, Vec2 fromRightCenter, float restAlpha);
    KeyCap& addCap(const ActionHoldButton& button, std::string_view key, std::string_view padButton,
                   float restAlpha);
    ActionHoldButton* buttonFor(Action action);
    bool canBeReached(const ActionHoldButton& button) const;
    Player* hero() const;
    void startDive();
    void startGlide();
    void endGlide();

    Timer timerActive_;
    Ref<Group> groupHighlight_;
};

} // namespace kipzo
