/*
 * Keeps prefab blocks in a map by name, where a second block of the same name is an error.
 */
#include "bake/stage/Stage.hpp"

#include <fmt/core.h>

namespace kipzo::bake {

bool Prefabs::add(const Block& block) {
    // Kind and name are read from a copy, so the stored block keeps its whole head for expand to
    // read again.
    Line head = block.head;
    if (!head.accept("entity") && !head.accept("group"))
        return false;
    if (const auto [rival, isNew] = blocks_.emplace(head.word("a name"), block); !isNew)
        head.fail(fmt::format("{} has a prefab '{}' already", rival->second.head.file().filename().string(),
                              rival->first));
    return true;
}

void Prefabs::addFile(const Path& file) {
    for (const Block& block : readBlocks(file))
        if (!add(block))
            block.head.unexpected();
}

const Block* Prefabs::find(const std::string& name) const {
    const auto found = blocks_.find(name);
    return found == blocks_.end() ? nullptr : &found->second;
}

} // namespace kipzo::bake
