#include "progress/OutsideServices.hpp"

#include "engine/BuildSettings.hpp"

namespace kipzo {

OutsideServices OutsideServices::fromBuildSettings() {
    return {.adUnit = std::string(settings::adUnit),
            .analyticsUrl = std::string(settings::analyticsUrl),
            .trackingId = std::string(settings::trackingId),
            .connectivityHost = std::string(settings::connectivityHost)};
}

} // namespace kipzo
