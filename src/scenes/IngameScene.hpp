#pragma once

#include "scenes/LevelScene.hpp"

namespace kipzo {

class SkillButtons;

/// Runs every ordinary map, one after the other in one visit, with the controls that the hero has earned by
/// then.
class IngameScene : public LevelScene {
public:
    using LevelScene::LevelScene;

    Ref<SkillButtons> groupSkillBtn;

    void highlightPinwheelButton() override;
    void checkSkillButtons() override;

protected:
    void beforeSpawn(LevelMap& map) override;

private:
    void createSkillButtons(LevelMap& map);
    void createControlButtons(std::string_view mapKey);
};

} // namespace kipzo
