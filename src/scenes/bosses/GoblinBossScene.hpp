#pragma once

#include "scenes/LevelScene.hpp"

namespace kipzo {

class GoblinCannonBossFightingObject;

/// The goblin's arena, which no screen leads to. It has no hold buttons, and keeps its lives and stars in a
/// save file of its own.
class GoblinBossScene : public LevelScene {
public:
    static constexpr std::string_view saveFile = "saveGame";

    using LevelScene::LevelScene;

    /// Takes the name of a level file, with its extension.
    void gotoNextQuest(std::string fileName) override;
    void reloadCannon() override;
    /// The back key does nothing here; a suspend still pauses a running fight.
    void onPressBack(bool isSuspend) override;

private:
    void create() override;
    void willHide() override;
    void loadGameData(bool isReplay) override;
    std::unique_ptr<LevelMap> newMap() override;
    void beforeSpawn(LevelMap& map) override;
    void build(const std::string& mapKey, std::optional<int> lives, int stars);
    void save(const Json& record);

    Ref<GoblinCannonBossFightingObject> cannon_;
    /// As read from the save file.
    int numCoin_ = 0;
};

} // namespace kipzo
