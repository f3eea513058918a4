#pragma once

#include "toolkit/ActionButton.hpp"

namespace kipzo {

class Game;

/// A button of the main menu, both of whose looks are looping skeletons.
class MenuButton : public ActionButton {
public:
    struct Look {
        std::string_view name;
        std::string_view normal;
        std::string_view active;
        /// Whether a skeleton starts over each time a touch brings it up.
        bool restarts = true;
    };

    MenuButton(Game& game, const Look& look, Vec2 place);

    void onTouchIn() override;
    void onTouchOut() override;

private:
    void restart();

    bool restarts_;
};

} // namespace kipzo
