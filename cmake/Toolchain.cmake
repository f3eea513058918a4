set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Parameter structs leave members out on purpose. No fused multiply-add, so that a script plays the same
# in every build.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -ffp-contract=off)

# Debian's hardening, as its own packages are built. The dev and sanitize presets leave out _FORTIFY_SOURCE: it
# checks only the sizes that the optimiser can see, so at -O0 it does nothing but make glibc warn, and under
# AddressSanitizer the fortified string and memory functions would go round the sanitizer's own checks of them.
option(KIPZO_FORTIFY "Check the sizes given to libc's string and memory functions (needs optimising)" ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
if(KIPZO_FORTIFY)
    add_compile_options(-D_FORTIFY_SOURCE=2)
endif()
add_link_options(-Wl,-z,relro,-z,now)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

# Where the sources were built must not show in the game, so that two builds of one commit give the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# When it optimises, g++ 12 sees an overlapping copy wherever a literal is put in front of a std::string.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()
