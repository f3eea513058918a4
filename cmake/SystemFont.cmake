# Run by cpack once the package's files are in place: makes the game's font a link to the one that the fonts-dosis
# package installs, which the package depends on.
set(font Dosis-ExtraBold.otf)
file(GLOB_RECURSE copies ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${font})
list(FILTER copies INCLUDE REGEX "/share/games/kipzo/fonts/${font}$")
if(NOT copies)
    message(FATAL_ERROR "The package has no ${font} to replace")
endif()
foreach(copy ${copies})
    file(REMOVE ${copy})
    # Relative, as Debian wants within /usr.
    file(CREATE_LINK ../../../fonts/opentype/dosis/${font} ${copy} SYMBOLIC)
endforeach()
