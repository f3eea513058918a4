#pragma once

#include "toolkit/Button.hpp"

namespace kipzo {

/// A stack of items that a tap fans out into a row, and the next tap gathers again.
class CollapseComponent : public Button {
public:
    enum class Direction { Up, Down, Left, Right };
    enum class Mode { Collapsed, Expanded };

    struct Params {
        Direction direction;
        /// Between the items of the row.
        float gap = 0;
        /// The spacing of the stack. Either holds for the items that any strip gets from then on.
        std::optional<float> deltaCollapseX;
        std::optional<float> deltaCollapseY;
    };

    CollapseComponent(Toolkit& toolkit, const Params& params);

    /// Adds it behind the others, at its place in the stack.
    DisplayObject& addItem(DisplayObjectPtr item);

    Mode mode() const { return mode_; }

private:
    struct Item {
        Ref<DisplayObject> object;
        Vec2 collapsed;
        Vec2 expanded;
    };

    bool perform(const TouchEvent& event) override;
    void toggle();

    Vec2 step_;
    float gap_;
    std::vector<Item> tableItem_;
    Mode mode_ = Mode::Collapsed;
    Transition lastMove_;
};

} // namespace kipzo
