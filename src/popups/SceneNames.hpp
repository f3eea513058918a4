/*
 * Gives the scenes' names as constants and picks the scene for a map key. Four keys have a scene
 * of their own; every other key, even an empty one, falls through to the in-game scene, so the
 * lookup has no failure result that callers must handle.
 */
#pragma once

#include <string_view>

namespace kipzo {

namespace sceneName {

inline constexpr std::string_view loading = "Scenes.LoadingScene";
inline constexpr std::string_view intro = "Scenes.IntroScene";
inline constexpr std::string_view mainMenu = "Scenes.MainmenuScene";
inline constexpr std::string_view selectLevel = "Scenes.SelectLevelScene";
inline constexpr std::string_view ingame = "Scenes.IngameScene";
inline constexpr std::string_view tutorial = "Scenes.TutorialScene";
inline constexpr std::string_view outro = "Scenes.OutroScene";
inline constexpr std::string_view ending = "Scenes.EndingScene";
inline constexpr std::string_view giantFrogBoss = "Scenes.BossScenes.GiantFrogBossScene";
inline constexpr std::string_view pumpkinBoss = "Scenes.BossScenes.PumpkinBossScene";
inline constexpr std::string_view scorpionBoss = "Scenes.BossScenes.ScorpionBossScene";
inline constexpr std::string_view goblinBoss = "Scenes.BossScenes.GoblinBossScene";

} // namespace sceneName

/// The scene that runs a map.
constexpr std::string_view sceneOfMap(std::string_view mapKey) {
    // The whole key has to match, number included: "Tutorial 1" gives the tutorial scene, but
    // "Tutorial 2" gives the in-game one.
    if (mapKey == "Tutorial 1")
        return sceneName::tutorial;
    if (mapKey == "GiantFrogBoss 1")
        return sceneName::giantFrogBoss;
    if (mapKey == "BossPumpkin 1")
        return sceneName::pumpkinBoss;
    return mapKey == "ScorpionBoss 1" ? sceneName::scorpionBoss : sceneName::ingame;
}

} // namespace kipzo
