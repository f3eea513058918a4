/*
 * Looks names up in the fixed area table and turns stages into keys and back. Parsing a key checks
 * only its form, so a record that parses may still name a stage that exists() refuses.
 */
#include "progress/Areas.hpp"

#include "engine/Error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace kipzo {

const Area* findArea(std::string_view name) {
    const auto found = std::ranges::find(areas, name, &Area::name);
    return found == areas.end() ? nullptr : &*found;
}

std::optional<Region> regionOf(std::string_view areaName) {
    if (areaName == completeGameArea)
        return Region::Desert;
    const Area* area = findArea(areaName);
    return area ? std::optional(area->region) : std::nullopt;
}

std::string_view regionName(Region region) {
    constexpr std::array names{"Valley", "Forest", "Desert"};
    // The enumerator's value is the index, so the names must keep the order of Region.
    return names.at(static_cast<std::size_t>(region));
}

MapRecord MapRecord::fromKey(std::string_view key) {
    const std::size_t blank = key.find(' ');
    MapRecord map{.name = std::string(key.substr(0, blank))};
    // For "Valley 2" the blank is at 6, which gives the name "Valley" and the index 2. The blank
    // is tested first, because npos + 1 wraps to 0.
    if (blank == std::string_view::npos ||
        std::from_chars(key.data() + blank + 1, key.data() + key.size(), map.index).ec != std::errc{})
        throw Error(fmt::format("Error when loading map:{}", key));
    return map;
}

std::string MapRecord::key() const {
    return fmt::format("{} {}", name, index);
}

bool MapRecord::exists() const {
    const Area* area = findArea(name);
    // "Valley 3" passes and "Valley 4" does not, since that area has three stages.
    return area && index >= 1 && index <= area->stageCount;
}

std::vector<MapRecord> allStages() {
    std::vector<MapRecord> stages;
    for (const Area& area : areas)
        for (int index = 1; index <= area.stageCount; ++index)
            stages.push_back({std::string(area.name), index});
    return stages;
}

} // namespace kipzo
