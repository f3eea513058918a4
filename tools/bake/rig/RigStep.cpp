/*
 * Reads the rigs among the art sources and bakes one JSON file for each of their skeletons,
 * keeping the same text in the Art.
 */
#include "bake/Steps.hpp"
#include "bake/rig/Rig.hpp"

namespace kipzo::bake {

void bakeRigs(Bakery& bakery, Art& art) {
    for (const Path& file : bakery.sources("art", ".rig")) {
        bakery.attempt(file, [&] {
            const Rig rig = readRig(file, art);
            for (const Rig::Skeleton& skeleton : rig.skeletons) {
                std::string text = writeSkeleton(rig, skeleton);
                bakery.add(file, "Spine/spine_data/" + skeleton.name + ".json", text);
                // Comes after bakery.add(), as the text is moved away here.
                art.skeletons.push_back({.name = skeleton.name,
                                         .rig = file,
                                         .imageScale = rig.imageScale,
                                         .text = std::move(text)});
            }
        });
    }
}

} // namespace kipzo::bake
