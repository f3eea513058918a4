#pragma once

#include "toolkit/TouchWidget.hpp"

namespace kipzo {

/// A panel that slides in from an edge of the content area, over a backdrop. It stays off the popup stack.
class SlidePopup : public TouchWidget {
public:
    enum class Edge { Top, Bottom };

    SlidePopup(Toolkit& toolkit, Edge edge);

    DisplayObject& setContent(DisplayObjectPtr object);

    /// Both throw before `setContent`.
    void show(Callback onDone = {});
    void hide(Callback onDone = {});

private:
    void dock();
    void prepareSlide();
    float offScreenY() const;

    Edge edge_;
    Ref<DisplayObject> content_;
};

class NewPopup : public SlidePopup {
public:
    explicit NewPopup(Toolkit& toolkit) : SlidePopup(toolkit, Edge::Bottom) {}
};

class PopupDown : public SlidePopup {
public:
    explicit PopupDown(Toolkit& toolkit) : SlidePopup(toolkit, Edge::Top) {}
};

} // namespace kipzo
