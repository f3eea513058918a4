#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class Game;

/// The key and the pad button that press a level button, shown beside it while the player's last input came
/// from the keyboard or from a pad, and while the button itself shows. A finger or the mouse needs no
/// telling.
class KeyCap : public Group {
public:
    /// `key` and `padButton` name the pictures "cap_key_KEY.png" and "cap_pad_BUTTON.png".
    KeyCap(Game& game, const DisplayObject& button, std::string_view key, std::string_view padButton);

    /// The picture on show, by its frame's name, or null.
    const DisplayObject* shown() const;

private:
    void follow();

    Ref<const DisplayObject> button_;
    DisplayObject& key_;
    DisplayObject& pad_;
};

} // namespace kipzo
