#pragma once

#include "level/BaseEntity.hpp"
#include "popups/dialog/Dialog.hpp"

namespace kipzo {

/// A character who stops the level for a dialog and then sends the hero on. One that starts hidden is
/// disabled until another wakes it.
class QuestGiver : public BaseEntity {
protected:
    QuestGiver(LevelMap& levelMap, const LevelNode& node, std::optional<CollisionFilter> filter);

    /// Pauses the level and shows the dialog, to the quest giver's own music if it has any.
    void giveQuest();
    /// The dialog has slid away. The level is still paused.
    virtual void acceptQuest(const std::string& nextMap) = 0;
    /// Asks for a rating if that is allowed and due, closes the iris, and otherwise shows an interstitial.
    Task closeLevel(bool mayRemind);

    const DialogData dialogData;
    const std::optional<std::string> backgroundMusic;
};

} // namespace kipzo
