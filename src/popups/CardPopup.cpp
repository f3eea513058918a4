/*
 * Runs a card through one showing: the constructor loads its atlas and stacks its skeletons, and
 * show() calls open() once the board is up. That starts the sound and the first animations, then
 * sets two separate timers, for the buttons and for the loop. Derived cards create their buttons
 * in showButtons() and arm them with offerChoice().
 */
#include "popups/CardPopup.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"

namespace kipzo {

CardPopup::CardPopup(Game& game, const Card& card) : BoardPopup(game, card.layout), card_(card) {
    game.textures.loadAtlas(card.atlas);
    for (const Card::Content& skeletons : {card.content, card.hero}) {
        if (skeletons.start.empty())
            continue;
        // Above the board, and below whatever buttons the layout brings.
        auto& states = gui_.insertAt(1 + contents_.size(), std::make_unique<SpineStates>(game, card.scale));
        // Index 0 is the board's skeleton, so the content goes to 1 and the hero to 2; without
        // content, the hero takes 1.
        states.addState({"start", skeletons.start});
        states.addState({"loop", skeletons.loop});
        states.setPosition(boardCenter() + card.offset);
        contents_.push_back(&states);
    }
}

void CardPopup::show(Callback onDone, bool noFade) {
    if (!card_.musicAtShow.empty())
        game_.sounds.playBackgroundMusic(card_.musicAtShow, true);
    BoardPopup::show(inTurn([this] { open(); }, std::move(onDone)), noFade);
}

void CardPopup::hide(Callback onDone, bool noFade) {
    BoardPopup::hide(removingAfter(*this, std::move(onDone)), noFade);
}

void CardPopup::onRemove() {
    if (!card_.keepsAtlas)
        game_.textures.unloadAtlas(card_.atlas);
}

void CardPopup::open() {
    if (!card_.musicWhenShown.empty())
        game_.sounds.playBackgroundMusic(card_.musicWhenShown, true);
    game_.sounds.playSound(card_.sound);
    for (SpineStates* states : contents_)
        states->playOnce("start");

    // Both delays start now. With a button delay of 500 ms and a loop delay of 1500 ms, the
    // buttons come a second before the loop.
    after(card_.buttonDelay.value_or(card_.loopDelay), [this] { showButtons(); });
    after(card_.loopDelay, [this] {
        for (SpineStates* states : contents_)
            states->loop("loop");
    });
}

Button& CardPopup::addButton(std::string_view frameName, Vec2 shares) {
    Button& button = gui_.insert(newZoomButton(game_, frameName));
    button.name = frameName;
    button.setPosition(boardPoint(shares));
    return button;
}

Task CardPopup::popIn(Button& button, Millis time) {
    // A press in mid-pop would take the scale of that moment for the button's resting one.
    button.setEnabled(false);
    button.show();
    co_await toolkit().effect.zoomInAppear(button, time);
}

Task CardPopup::popInPair(Button& first, Button& second, Millis time) {
    second.hide();
    // Not awaited, so the two pops overlap: at 400 ms each, the second starts when the first has
    // 150 ms left, and the pair is done after 650 ms.
    popIn(first, time);
    co_await wait(250ms);
    co_await popIn(second, time);
}

// Also enables the button, which popIn() leaves disabled. The sound's name is kept as a view, so
// its characters must outlive the connection.
void CardPopup::offerChoice(Button& button, std::string_view sound, Callback action) {
    button.setEnabled(true);
    button.performAction.connect(*this, [this, &button, sound, action] {
        // The flag is shared by the card's buttons and is never reset, so the first press wins and
        // later ones do nothing.
        if (std::exchange(hasChosen_, true))
            return;
        button.setEnabled(false);
        game_.sounds.playSound(sound);
        action();
    });
}

} // namespace kipzo
