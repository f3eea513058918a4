# Installs the game as Debian places games, and packs it with cpack (see scripts/package):
#   cmake --install build/release --prefix DIR
# The game finds its resources in DIR/share/games/kipzo from DIR/games, wherever DIR is.

# Names the game to the desktop and to software centres; it must never change once players have it.
set(KIPZO_APP_ID io.github.skychimeworks.kipzo)
set(KIPZO_HOMEPAGE https://github.com/skychimeworks/kipzo)
set(KIPZO_MAINTAINER "The Kipzo developers <kipzo@skychimeworks.example>")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS kipzo DESTINATION games)
# The icons are baked with the resources, but the desktop looks for them elsewhere.
install(DIRECTORY ${KIPZO_RESOURCE_DIR}/ DESTINATION share/games/kipzo PATTERN .baked EXCLUDE PATTERN icons EXCLUDE)
foreach(size 48 64 128 256 512)
    install(FILES ${KIPZO_RESOURCE_DIR}/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${KIPZO_APP_ID}.png)
endforeach()
install(FILES ${KIPZO_RESOURCE_DIR}/icons/scalable.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${KIPZO_APP_ID}.svg)

configure_file(${packaging}/kipzo.metainfo.xml.in ${KIPZO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KIPZO_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# A menu entry needs the whole path of the program, which only the install itself knows. Its mode must not
# follow that of the checkout, which the umask made.
install(CODE "
    set(KIPZO_APP_ID ${KIPZO_APP_ID})
    get_filename_component(KIPZO_GAME \${CMAKE_INSTALL_PREFIX}/games/kipzo ABSOLUTE)
    set(entry \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${KIPZO_APP_ID}.desktop)
    message(STATUS \"Installing: \${entry}\")
    configure_file(${packaging}/kipzo.desktop.in \${entry} @ONLY NO_SOURCE_PERMISSIONS)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \${entry})
")

# Debian wants its changelogs and manual pages compressed without a time stamp, so that rebuilding gives the same
# bytes.
add_custom_command(OUTPUT changelog.gz COMMAND gzip -9nc ${packaging}/changelog > changelog.gz
                   DEPENDS ${packaging}/changelog)
add_custom_target(changelog ALL DEPENDS changelog.gz)
install(FILES ${packaging}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION share/doc/kipzo)
add_custom_command(OUTPUT kipzo.6.gz COMMAND gzip -9nc ${packaging}/kipzo.6 > kipzo.6.gz DEPENDS ${packaging}/kipzo.6)
add_custom_target(manual ALL DEPENDS kipzo.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kipzo.6.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kipzo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bouncing bunny platform game")
set(CPACK_PACKAGE_DESCRIPTION
    "A storm has blown Kipzo the bunny off its cloud and scattered the three bells
of the Sky Chime. Kipzo bounces by itself; the player steers it through 23
stages of valley, forest and desert, helps the people it meets, learns to
dive, glide, roll and slam, and wins the bells back from three bosses.")
set(CPACK_PACKAGE_CONTACT ${KIPZO_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KIPZO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens OpenGL and the Mesa drivers at run time, so no library of the game names them. The game opens libcurl
# and libsecret only once it needs them (engine/SharedLibrary.hpp), and does without them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri, fonts-dosis")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4, libsecret-1-0")
# The package takes the font from Debian's own package instead of a copy, which other installs keep.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/SystemFont.cmake)
# The pictures and sounds are compressed already, so a slower compressor would gain little.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES ON)
# Installs with DESTDIR, so that the menu entry gets the path on the player's machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
