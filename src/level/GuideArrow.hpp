#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// The bobbing HUD arrow that leads to a portal or a quest giver: at the edge of the screen while its target
/// is off it, and over the target once it is on. A member of its target.
class GuideArrow {
public:
    explicit GuideArrow(Entity& target) : target_(target) {}
    GuideArrow(const GuideArrow&) = delete;
    ~GuideArrow() { remove(); }

    /// Call it on every frame on which the arrow is wanted.
    void update();
    void remove();

private:
    enum class Mode { None, LeftEdge, RightEdge, Overhead };

    void enter(Mode mode);

    Entity& target_;
    Ref<DisplayObject> arrow_;
    Mode mode_ = Mode::None;
};

} // namespace kipzo
