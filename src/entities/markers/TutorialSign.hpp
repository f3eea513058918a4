#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// An invisible trigger that teaches something once, when the hero comes near it at any height.
///
/// Level data: `type`; "TutorialMove" shows the popup on steering, anything else points out the pinwheel
/// button.
class TutorialSign : public Entity {
public:
    TutorialSign(LevelMap& levelMap, const LevelNode& node);

    /// Its popup has closed, and the level runs again.
    Signal<> doneTut;

    void update(float dt, Millis time) override;

private:
    Task teach();

    std::string type_;
    bool isActive_ = false;
};

} // namespace kipzo
