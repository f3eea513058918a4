/*
 * Shows one of two pictures beside a button, chosen by the kind of the last input. follow polls
 * that kind and the button's visibility on every frame, so nobody has to tell the cap about a
 * change.
 */
#include "scenes/KeyCap.hpp"

#include "popups/Game.hpp"

namespace kipzo {

namespace {

DisplayObject& addPicture(Group& cap, Game& game, std::string frame) {
    DisplayObject& picture = cap.insert(game.textures.getSprite(frame));
    picture.name = std::move(frame);
    return picture;
}

} // namespace

KeyCap::KeyCap(Game& game, const DisplayObject& button, std::string_view key, std::string_view padButton)
    : Group(game.engine), button_(button), key_(addPicture(*this, game, fmt::format("cap_key_{}.png", key))),
      pad_(addPicture(*this, game, fmt::format("cap_pad_{}.png", padButton))) {
    // Sets the right picture at once, without waiting for the first frame.
    follow();
    everyFrame([this](const FrameEvent&) { follow(); });
}

const DisplayObject* KeyCap::shown() const {
    if (!isVisible)
        return nullptr;
    return key_.isVisible ? &key_ : pad_.isVisible ? &pad_ : nullptr;
}

void KeyCap::follow() {
    const std::optional<InputKind> kind = engine().input.lastKind();
    key_.isVisible = kind == InputKind::Keyboard;
    pad_.isVisible = kind == InputKind::Pad;
    // The button may be gone before the cap, which then hides.
    isVisible = button_ && button_->isVisible && (key_.isVisible || pad_.isVisible);
}

} // namespace kipzo
