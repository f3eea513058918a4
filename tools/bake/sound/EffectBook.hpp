#pragma once

#include "bake/sound/Effect.hpp"

#include <map>
#include <string>
#include <vector>

namespace kipzo::bake {

/// The effects and building blocks of the `.sfx` files (content/README.md has the format). Blocks are shared
/// by all files, in whatever order they are defined. Every error names the file and line.
class EffectBook {
public:
    void define(const Line& line);

    /// Every effect defined so far, by name.
    std::vector<Effect> effects() const;

private:
    Effect effect(const std::string& name, const Line& line) const;
    std::vector<Layer> expandSum(const std::string& text, int depth) const;
    std::vector<Layer> expandSource(const std::string& word, int depth) const;

    std::map<std::string, Line> blocks_;
    std::map<std::string, Line> effects_;
};

} // namespace kipzo::bake
