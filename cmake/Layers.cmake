# Most of a small file's compile time goes on the same headers and templates as its neighbours', so a folder
# compiled as one unit builds several times faster. Names in unnamed namespaces must differ within a folder.
option(KIPZO_BUILD_BY_FOLDER "Compile each folder of a library as one unit" OFF)

function(kipzo_build_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # g++ takes an included source for a header, in which such unnamed types would be a mistake.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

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
    if(KIPZO_BUILD_BY_FOLDER)
        kipzo_build_by_folder(kipzo_${name} ${sources})
    endif()

    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)
    target_include_directories(kipzo_${name} PUBLIC ${includes})
    target_link_libraries(kipzo_${name} ${ARGN})
endfunction()

# kipzo_headers_of(TARGET LIBRARIES...)
#
# Compiles TARGET against the headers of libraries that it opens only once they are needed
# (engine/SharedLibrary.hpp), without linking them.
function(kipzo_headers_of target)
    foreach(library ${ARGN})
        target_include_directories(${target} SYSTEM PRIVATE
                                   $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
endfunction()
