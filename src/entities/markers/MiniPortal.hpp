#pragma once

#include "entities/markers/Gate.hpp"

namespace kipzo {

/// A teleport to a mini spawn point of the same level, where the hero also respawns from then on.
///
/// Level data: `checkpointName`, the mini spawn point; `noActive`, to stay closed until `active`.
class MiniPortal : public Gate {
public:
    MiniPortal(LevelMap& levelMap, const LevelNode& node);

    /// The hero has arrived and the iris has opened; the level is about to resume.
    Signal<> passMiniPortal;

    void active() { open(); }
    /// Where it leads. Known once the level is built.
    Vec2 destination() const { return destination_; }

    void onLevelBuilt() override;

protected:
    void onEntered(Player& hero) override;

private:
    Task teleport(Ref<Player> hero);

    std::string checkpointName_;
    Vec2 destination_;
};

} // namespace kipzo
