#pragma once

#include "popups/CardPopup.hpp"
#include "progress/UserData.hpp"

namespace kipzo {

/// A card that celebrates the end of a stage and has one button, Continue. It stays until it is hidden:
///
///     auto& card = scene.add<LevelCompletePopup>(game);
///     card.show();
///     co_await card.onContinue;
///     card.hide(goOn);
class StageEndPopup : public CardPopup {
public:
    struct Kind {
        Card card;
        /// By shares of the board's size.
        Vec2 buttonPlace;
        std::string_view buttonSound = "u11";
    };

    /// Sent once at most.
    Signal<> onContinue;

protected:
    StageEndPopup(Game& game, const Kind& kind) : CardPopup(game, kind.card), kind_(kind) {}

private:
    Task showButtons() override;

    const Kind& kind_;
};

class LevelCompletePopup : public StageEndPopup {
public:
    explicit LevelCompletePopup(Game& game);
    std::string_view className() const override { return "LevelCompletePopup"; }
};

enum class Trick { Dropdown, Pinwheel };

class LearnedTrickPopup : public StageEndPopup {
public:
    LearnedTrickPopup(Game& game, Trick trick);
    std::string_view className() const override { return "LearnedTrickPopup"; }
};

/// Presents a skill; adding it to the player record is left to the caller.
class GainSkillPopup : public StageEndPopup {
public:
    GainSkillPopup(Game& game, SkillKind skill);
    std::string_view className() const override { return "GainSkillPopup"; }
};

} // namespace kipzo
