#include "toolkit/SoundNames.hpp"

#include <array>
#include <span>

namespace kipzo {
namespace {

struct NameRange {
    const char* family;
    int first;
    int last;
};

constexpr auto effectRanges = std::to_array<NameRange>({
    {"b", 1, 7}, // bosses
    {"b", 10, 27},
    {"b", 29, 35},
    {"b", 37, 42},
    {"c", 2, 17},  // hero
    {"m", 1, 44},  // enemy hits and attacks
    {"md", 1, 11}, // enemy deaths
    {"mr", 1, 6},  // enemy respawns
    {"p", 1, 18},  // platforms
    {"s", 1, 15},  // pickups, checkpoints, portals
    {"u", 1, 43},  // interface
    {"i", 1, 20},  // intro and outro
    {"pl", 1, 8},  // bounces and splashes
    {"ac", 1, 6},  // achievements
});

constexpr auto musicRanges = std::to_array<NameRange>({{"bgm", 1, 22}});

std::vector<std::string> namesOf(std::span<const NameRange> ranges) {
    std::vector<std::string> names;
    for (const NameRange& range : ranges) {
        for (int number = range.first; number <= range.last; ++number) {
            names.push_back(range.family + std::to_string(number));
        }
    }
    return names;
}

} // namespace

std::vector<std::string> soundEffectNames() {
    return namesOf(effectRanges);
}

std::vector<std::string> musicNames() {
    return namesOf(musicRanges);
}

} // namespace kipzo
