#pragma once

#include "toolkit/Widget.hpp"

namespace kipzo {

class Toolkit;

/// What a pulled list shows above its first item. Its pictures are in the atlas "listTexture".
class RefreshIndicator : public Widget {
public:
    explicit RefreshIndicator(Toolkit& toolkit);

    DisplayObject& arrow;
    /// The prompts to pull and to release, and the label of a running refresh.
    DisplayObject& text1;
    DisplayObject& text2;
    DisplayObject& text3;

    bool isFarEnough(float scroll) const;
    /// `top` is the upper edge of the items, in content coordinates.
    void follow(float scroll, float top, bool isLoading);
    void putAway();

private:
    float deviceScale_;
    float oldScroll_ = 0;
};

} // namespace kipzo
