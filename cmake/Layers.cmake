# kipzo_library(NAME [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes the library kipzo_NAME of every source in the folder NAME. Its headers are included as
# "NAME/File.hpp" through a link that only its dependents have on their path, so an include that points
# up the layers does not compile.
function(kipzo_library name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.hpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(kipzo_${name} STATIC ${sources})
    set_target_properties(kipzo_${name} PROPERTIES LINKER_LANGUAGE CXX)

    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)
    target_include_directories(kipzo_${name} PUBLIC ${includes})
    target_link_libraries(kipzo_${name} ${ARGN})
endfunction()
