/*
 * Copies the build's settings into a new record; the service pointers, the port and the live
 * analytics flag keep their defaults.
 */
#include "progress/OutsideServices.hpp"

#include "engine/BuildSettings.hpp"

namespace kipzo {

OutsideServices OutsideServices::fromBuildSettings() {
    // Designated initialisers must follow the order in which the struct declares its members.
    return {.adUnit = std::string(settings::adUnit),
            .analyticsUrl = std::string(settings::analyticsUrl),
            .trackingId = std::string(settings::trackingId),
            .connectivityHost = std::string(settings::connectivityHost),
            .storeLink = std::string(settings::storeLink),
            .appleStoreLink = std::string(settings::appleStoreLink),
            .targetStore = std::string(settings::targetStore)};
}

} // namespace kipzo
