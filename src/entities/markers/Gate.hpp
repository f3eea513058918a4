#pragma once

#include "level/GuideArrow.hpp"
#include "level/MultySprites.hpp"

namespace kipzo {

/// What the portal and the mini portal share: closed until it is opened, led to by the guide arrow while it
/// is open, and entered once.
class Gate : public MultySprites {
public:
    bool isActive() const { return isActive_; }

    void update(float dt, Millis time) override;
    void collision(const Contact& contact) override;

protected:
    Gate(LevelMap& levelMap, EntityKind kind, const LevelNode& node);

    /// It can be entered a second later. Does nothing when it is open already.
    void open();

    virtual void onEntered(Player& hero) = 0;

    /// Draws the hero in, and ends when the gate has flared up and shut behind it.
    Task swallow(Player& hero);

private:
    GuideArrow arrow_{*this};
    bool isActive_ = false;
};

} // namespace kipzo
