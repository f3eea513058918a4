#pragma once

#include "engine/Shapes.hpp"
#include "toolkit/Button.hpp"

namespace kipzo {

inline constexpr Color backdropColor{0, 0, 0, 0.7f};

/// The base of every popup: a backdrop that swallows touches under content that zooms in and out. It is
/// invisible until shown, and is on `Toolkit::showPopup` from `show` to `hide`. A subclass builds its
/// content, calls `setContent` and sets `btnClose`.
class Popup : public TouchWidget {
public:
    explicit Popup(Toolkit& toolkit, Color bgColor = backdropColor);

    /// For logs and the playtest tool.
    virtual std::string_view className() const { return "Popup"; }

    Rectangle& bg;
    /// What the back key presses while this popup is the topmost.
    Ref<Button> btnClose;

    /// At the end of the animation, before its `onDone`.
    Signal<> onShow;
    Signal<> onHide;

    /// The content zooms about its own origin and rests at its present scale. Without a position, its bounds
    /// are centred in the content area.
    template <class T>
    T& setContent(std::unique_ptr<T> object, std::optional<Vec2> place = {}) {
        T& added = insert(std::move(object));
        setContent(added, place);
        return added;
    }
    /// The same for an object that has a parent already.
    void setContent(DisplayObject& object, std::optional<Vec2> place = {});
    /// Throws before `setContent`.
    DisplayObject& content() const;

    /// A hidden backdrop still catches touches.
    void setBackground(bool isShown) { bg.isVisible = isShown; }

    /// They take 300 and 200 ms. Neither guards against a call while the other runs.
    virtual void show(Callback onDone = {}, bool noFade = false);
    virtual void hide(Callback onDone = {}, bool noFade = false);
    /// True from `show` until `hide`.
    bool showState() const { return showState_; }

    /// Follows a turn of the device by that many degrees.
    void orientation(float delta);

protected:
    /// Gets the touches on the backdrop; true swallows one.
    virtual bool touchInputBlocker(const TouchEvent&) { return true; }

private:
    void fade(float from, float to);
    Task zoomContent(float endZoom, Millis stepTime);

    Ref<DisplayObject> content_;
    float originScale_ = 1;
    bool showState_ = false;
};

} // namespace kipzo
