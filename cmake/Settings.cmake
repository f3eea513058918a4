# Every build setting of the game. Change one with, for example:
#   cmake --preset release -DKIPZO_DEBUG_MODE=ON
# Hosts, identifiers and links are empty by default, and an empty one means that nothing is sent or opened.

option(KIPZO_DEBUG_MODE "Print the log, and mirror it over UDP" OFF)

# kipzo_setting(VARIABLE name default description) makes the constant kipzo::settings::name.
function(kipzo_setting variable name default description)
    set(KIPZO_${variable} "${default}" CACHE STRING "${description}")
    string(APPEND KIPZO_SETTINGS
           "\n/// ${description}\ninline constexpr std::string_view ${name} = R\"(${KIPZO_${variable}})\";\n")
    set(KIPZO_SETTINGS "${KIPZO_SETTINGS}" PARENT_SCOPE)
endfunction()

kipzo_setting(ANALYTICS_URL analyticsUrl "" "Where Measurement Protocol hits are posted")
kipzo_setting(TRACKING_ID trackingId "" "The production tracking identifier of the analytics")
kipzo_setting(AD_UNIT adUnit "" "The unit of the interstitial adverts")
kipzo_setting(CONNECTIVITY_HOST connectivityHost "" "The host whose port 80 is tried before signing in")
kipzo_setting(ACHIEVEMENT_PREFIX achievementPrefix "achievement_"
              "How the game service's identifiers begin; changing them restarts the saved counters")
kipzo_setting(ACHIEVEMENT_ENDINGS achievementEndings ""
              "The last two characters of each identifier, in order; empty means 01 to 57")
kipzo_setting(STORE_LINK storeLink "" "The page of the game in the Android store, which the Rate buttons open")
kipzo_setting(APPLE_STORE_LINK appleStoreLink "" "The page that the rate reminder opens in a build for the Apple store")
kipzo_setting(TARGET_STORE targetStore "google" "The store that the build is for: google or apple")
kipzo_setting(SALT_1 salt1 "hops" "The salt word before the data of a protected save; changing it voids all saves")
kipzo_setting(SALT_2 salt2 "bell" "The salt word after the data of a protected save; changing it voids all saves")
kipzo_setting(BUILD_ACCOUNT buildAccount "" "The account number at the build service")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.hpp.in generated/engine/BuildSettings.hpp @ONLY)
