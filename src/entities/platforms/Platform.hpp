#pragma once

#include "effects/EffectKind.hpp"
#include "level/MultySprites.hpp"

namespace kipzo {

/// Ground. It turns a landing of the hero's feet into a bounce, with the sound and the dust of its surface.
///
/// Level data: `sfx`; `jumpEffect`, one of grass, cloud, sand, brownRock and silverRock.
class Platform : public MultySprites {
public:
    Platform(LevelMap& levelMap, const LevelNode& node);

    void collision(const Contact& contact) override;

    /// The hero, if the contact is its feet coming down on this; else null.
    static Player* landedHero(const Contact& contact);

protected:
    std::optional<std::string> sfx;
    std::optional<EffectKind> jumpEffect;
    /// The bounce is a special one: the hero never sits here.
    bool jumpLikeEnemy = false;
    /// The kind bounces the hero by itself.
    bool haveJumpEffect = false;

private:
    Task raiseDust(Ref<Player> hero);
};

} // namespace kipzo
