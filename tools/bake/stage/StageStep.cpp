/*
 * Reads all prefabs, checks each by itself, then reads every stage with them and adds its level
 * text to the bakery. The work runs in one attempt per source file or prefab.
 */
#include "bake/Steps.hpp"
#include "bake/stage/Stage.hpp"

namespace kipzo::bake {

Prefabs readPrefabs(Bakery& bakery) {
    Prefabs prefabs;
    for (const Path& file : bakery.sources("prefabs", ".prefab"))
        bakery.attempt(file, [&] { prefabs.addFile(file); });
    return prefabs;
}

void bakeStages(Bakery& bakery, const Art& art) {
    const Prefabs prefabs = readPrefabs(bakery);
    // This also reaches prefabs that no stage places.
    for (const auto& [name, prefab] : prefabs.all())
        bakery.attempt(prefab.head.file(), [&, &checked = prefab] { checkPrefab(checked, prefabs, art); });

    for (const Path& file : bakery.sources("stages", ".stage")) {
        bakery.attempt(file, [&] {
            const Stage stage = readStage(file, prefabs, art);
            // "Forest 2.stage" becomes "MapData/Forest 2.block".
            const std::string key = file.stem();
            bakery.add(file, "MapData/" + key + ".block", writeLevel(stage));
            if (!stage.hints.empty())
                bakery.add(file, "MapData/hints/" + key + ".txt", stage.hints);
        });
    }
}

} // namespace kipzo::bake
