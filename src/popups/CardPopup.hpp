#pragma once

#include "popups/BoardPopup.hpp"
#include "popups/SpineStates.hpp"

namespace kipzo {

/// What one kind of card shows and plays. Empty names stand for none.
struct Card {
    /// Two skeletons: one that plays once when the card is up, and one that then repeats.
    struct Content {
        std::string_view start;
        std::string_view loop;
    };

    std::string_view atlas;
    /// Otherwise the atlas is unloaded with the card.
    bool keepsAtlas = false;
    BoardLayout layout;

    Content content;
    /// Drawn over the content.
    Content hero;
    SkeletonScale scale = SkeletonScale::Own;
    /// From the middle of the board.
    Vec2 offset;

    std::string_view musicAtShow;
    std::string_view musicWhenShown;
    std::string_view sound;

    /// Both count from when the card is up. The buttons come with the loop unless they have a time of their
    /// own.
    Millis loopDelay{};
    std::optional<Millis> buttonDelay;
};

/// A moving picture on the board, whose buttons pop in after a while. It is made for one showing, and removes
/// itself once hidden.
class CardPopup : public BoardPopup {
public:
    void show(Callback onDone = {}, bool noFade = false) override;
    void hide(Callback onDone = {}, bool noFade = false) override;

protected:
    CardPopup(Game& game, const Card& card);

    virtual Task showButtons() = 0;

    /// Adds a zooming button, named as its picture, at shares of the board's size.
    Button& addButton(std::string_view frameName, Vec2 shares);
    Task popIn(Button& button, Millis time);
    /// The second follows the first closely.
    Task popInPair(Button& first, Button& second, Millis time);

    /// From now on the button plays the sound and runs the action, unless a choice has been made on this
    /// card.
    void offerChoice(Button& button, std::string_view sound, Callback action);

    void onRemove() override;

private:
    void open();

    Card card_;
    std::vector<SpineStates*> contents_;
    bool hasChosen_ = false;
};

} // namespace kipzo
