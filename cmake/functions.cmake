find_package(PkgConfig REQUIRED)

# Sets `result` to the source files below a folder, so that adding a file edits no list.
function(fenwyr_sources result folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${ARG_EXCEPT}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes a library of the given kind from a folder; a folder without sources gives an empty one.
function(fenwyr_library name kind folder)
    cmake_parse_arguments(ARG "" "EXCEPT;PCH" "" ${ARGN})
    fenwyr_sources(sources ${folder} EXCEPT ${ARG_EXCEPT})
    add_library(${name} ${kind} ${sources} ${CMAKE_BINARY_DIR}/${ARG_PCH}.cpp)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()

# Lets a target's own sources use the named pkg-config packages.
function(fenwyr_use_packages target)
    foreach(package ${ARGN})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()
