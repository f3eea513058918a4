#pragma once

#include "engine/Engine.hpp"
#include "toolkit/Device.hpp"
#include "toolkit/Effect.hpp"
#include "toolkit/OrbelUI.hpp"
#include "toolkit/PopupStack.hpp"
#include "toolkit/SaveFiles.hpp"
#include "toolkit/SoundManager.hpp"
#include "toolkit/TextureManager.hpp"

namespace kipzo {

class TouchWidget;

/// Owns the services that every screen is built with. Making it reads no file.
class Toolkit : public Owner {
public:
    explicit Toolkit(Engine& gameEngine);

    Engine& engine;
    const Device device;
    SoundManager sounds;
    SaveFiles saves;
    TextureManager textures;
    OrbelUI ui;
    Effect effect;
    PopupStack showPopup;
    /// The widget that holds each touch, so that a scrolling container can take a touch away from it.
    std::map<TouchId, Ref<TouchWidget>> currentFocusedObject;
    /// How far each stacked item of every CollapseComponent peeks out.
    Vec2 deltaCollapse{10, 10};

    /// While this is on, every touch and tap is swallowed. Calls do not nest: the last one wins.
    void setDisableTouch(bool isDisabled, std::string_view reason = {});
    bool isTouchBlocked() const { return isTouchBlocked_; }

    /// Presses the close button of the topmost popup, if it has one. False only when no popup is open.
    bool pressTopPopupClose();

private:
    Ref<DisplayObject> touchBlocker_;
    bool isTouchBlocked_ = false;
};

} // namespace kipzo
