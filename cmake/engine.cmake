# The engine: one library per module, each using only the modules listed before it.

add_library(engine INTERFACE)
set(engine_modules)

function(fenwyr_engine_module name)
    cmake_parse_arguments(ARG "" "FOLDER;EXCEPT" "PACKAGES" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    fenwyr_library(engine_${name} STATIC src/engine/${ARG_FOLDER} PCH pch_engine EXCEPT ${ARG_EXCEPT})
    target_compile_options(engine_${name} PRIVATE ${engine_options})
    list(TRANSFORM engine_modules PREPEND engine_ OUTPUT_VARIABLE earlier)
    target_link_libraries(engine_${name} PUBLIC ${earlier} fmt)
    fenwyr_use_packages(engine_${name} ${ARG_PACKAGES})
    target_link_libraries(engine INTERFACE engine_${name})
    set(engine_modules ${engine_modules} ${name} PARENT_SCOPE)
endfunction()

fenwyr_engine_module(base PACKAGES spdlog libcrypto libutf8proc)
fenwyr_engine_module(scene)
fenwyr_engine_module(assets EXCEPT downloads/ PACKAGES tinygltf stb)
fenwyr_engine_module(platform PACKAGES sdl2 libsecret-1)
fenwyr_engine_module(http PACKAGES libcurl)
fenwyr_engine_module(downloads FOLDER assets/downloads)
fenwyr_engine_module(physics PACKAGES bullet box2d)
fenwyr_engine_module(navigation)
fenwyr_engine_module(animation)
fenwyr_engine_module(audio PACKAGES openal)
fenwyr_engine_module(input PACKAGES sdl2)
fenwyr_engine_module(render PACKAGES sdl2 glesv2 freetype2 stb)
fenwyr_engine_module(widgets)
fenwyr_engine_module(replication PACKAGES libenet)

# Debian ships no pkg-config file for Recast.
target_include_directories(engine_navigation SYSTEM PRIVATE /usr/include/recastnavigation)
target_link_libraries(engine_navigation PRIVATE DetourCrowd DetourTileCache Detour Recast)

set_source_files_properties(src/engine/platform/application.cpp PROPERTIES
                            COMPILE_DEFINITIONS FENWYR_VERSION="${PROJECT_VERSION}")
