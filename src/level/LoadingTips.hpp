#pragma once

#include <string_view>
#include <vector>

namespace kipzo {

/// The hints that the loading screen picks from; none for a map that the game does not have.
std::vector<std::string_view> loadingTips(std::string_view mapKey);

} // namespace kipzo
