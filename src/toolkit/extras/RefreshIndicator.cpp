#include "toolkit/extras/RefreshIndicator.hpp"

#include "engine/Shapes.hpp"
#include "toolkit/Toolkit.hpp"

namespace kipzo {

namespace {

constexpr float pullToRefresh = 175;
constexpr float pullToShow = 15;
constexpr float margin = 20;

} // namespace

RefreshIndicator::RefreshIndicator(Toolkit& toolkit)
    : Widget(toolkit.engine), arrow(insert(toolkit.textures.getSprite("mui_ten_cap_nhat.png"))),
      text1(insert(toolkit.textures.getSprite("keo_de_cap_nhat.png"))),
      text2(insert(toolkit.textures.getSprite("tha_de_cap_nhat.png"))),
      text3(insert(toolkit.textures.getSprite("dang_cap_nhat.png"))),
      deviceScale_(toolkit.device.deviceScale) {
    arrow.x = -200 * deviceScale_;
    text1.x = text2.x = 50 * deviceScale_;
    text2.isVisible = false;
    auto& spacer = add<Rectangle>(Size{5, height() + margin * deviceScale_});
    spacer.isVisible = false;
    spacer.toBack();
    hide();
}

bool RefreshIndicator::isFarEnough(float scroll) const {
    return scroll >= pullToRefresh * deviceScale_;
}

void RefreshIndicator::follow(float scroll, float top, bool isLoading) {
    const bool isFar = isFarEnough(scroll);
    const bool wasFar = isFarEnough(std::exchange(oldScroll_, scroll));
    isVisible = isLoading ? scroll >= pullToShow * deviceScale_ : scroll > pullToShow * deviceScale_;
    arrow.isVisible = !isLoading;
    text1.isVisible = !isLoading && !isFar;
    text2.isVisible = !isLoading && isFar;
    text3.isVisible = isLoading;
    if (!isLoading && isFar != wasFar) {
        arrow.cancelTransitions();
        Effect::rotate(arrow, isFar ? 180 : 0, 250ms);
    }
    align(*this, {.bottom = top - margin * deviceScale_});
}

void RefreshIndicator::putAway() {
    arrow.cancelTransitions();
    arrow.rotation = 0;
    oldScroll_ = 0;
    hide();
}

} // namespace kipzo
