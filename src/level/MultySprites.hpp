#pragma once

#include "level/Entity.hpp"

namespace kipzo {

/// An entity of named parts, each with named display states that its node's sprite entries give: skeletons,
/// frame animations or still pictures. Every part has the state "normal", which is shown at first.
class MultySprites : public Entity {
public:
    MultySprites(LevelMap& levelMap, EntityKind kind, const LevelNode& node);

    /// The parts. One without a name is "body" and its number from 1.
    std::map<std::string, Ref<Widget>, std::less<>> tableSprites;

    /// Switches every part that has the state to it, and restarts its animation; other parts stay as they
    /// are. A skeleton loops unless `once`.
    void showState(std::string_view stateName, bool once = false, std::string_view animName = "animation");
    /// The name last shown, whether or not a part has it.
    const std::string& currentStateName() const { return currentStateName_; }
    bool checkHasState(std::string_view stateName) const;

    /// For every skeletal state, shown or not.
    void setSkin(std::string_view skinName);

    /// Throws when there is no such part.
    Widget& part(std::string_view partName) const;
    /// The first skeleton that stands for the state, or null.
    SpineObject* spineOf(std::string_view stateName) const;

private:
    void loadSprite(const LevelNode& node);

    std::string currentStateName_;
};

} // namespace kipzo
