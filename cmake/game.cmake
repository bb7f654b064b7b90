# The game: the rules, the front on top of them, and the program.

set(rules_folders core records gamedata game characters entities world net models)
set(front_folders control ui online services client admin)

# The folders of a layer call each other in rings, so they link as one library.
function(fenwyr_layer name)
    cmake_parse_arguments(ARG "" "ON" "FOLDERS" ${ARGN})
    add_library(${name} STATIC)
    foreach(folder ${ARG_FOLDERS})
        fenwyr_library(${folder} OBJECT src/${folder} PCH pch_${name})
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${folder}>)
    endforeach()
    target_link_libraries(${name} PUBLIC ${ARG_ON})
endfunction()

fenwyr_layer(rules ON engine FOLDERS ${rules_folders})
fenwyr_layer(front ON rules FOLDERS ${front_folders})

fenwyr_library(app STATIC src/app PCH pch_front EXCEPT main.cpp)
target_link_libraries(app PUBLIC front)

add_executable(fenwyr src/app/main.cpp)
target_link_libraries(fenwyr PRIVATE app)
add_dependencies(fenwyr art)
