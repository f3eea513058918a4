#pragma once

#include <string>
#include <vector>

namespace kipzo {

/// The maker's jingle, which plays before the other sounds are loaded.
constexpr const char* logoJingleName = "logo tolvane";

/// Every other effect of the game, in loading order. `content/sounds` says what each is for.
std::vector<std::string> soundEffectNames();

/// Every tune of the game, in loading order.
std::vector<std::string> musicNames();

} // namespace kipzo
