# Compiler and linker settings shared by every target, and the precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gdwarf-4 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Thin archives only point at their objects, so a one-file edit does not copy a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")

# Peers must agree on float results, so nothing may be fused or reordered.
add_compile_options(-pthread -ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# Debian 12's standard library trips over its own deprecation mark in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-pthread -fuse-ld=mold)
include_directories(${CMAKE_SOURCE_DIR}/src)

if(FENWYR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    # The counters steer the fuzzers and cost the other programs next to nothing.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -fsanitize-coverage=inline-8bit-counters,pc-table)
    add_link_options(${sanitizers})
endif()

if(FENWYR_COVERAGE)
    # Each process adds how often each piece of code ran to its program's counts in `profiles`, wherever it runs (four
    # files to a program, so that processes that end together need not wait for one another); tools/coverage reads
    # them. Only the file that starts a program names the folder, so that the rest is cached alike for every checkout.
    # The precompiled headers mark what they hold as system headers, whose functions are counted only on request; a
    # source file that takes such a function from one would build it without counts, and the linker may keep that copy.
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping "SHELL:-mllvm -system-headers-coverage")
    add_link_options(-fprofile-instr-generate)
    set_source_files_properties(src/app/main.cpp tests/support/main.cpp PROPERTIES COMPILE_OPTIONS
                                -fprofile-instr-generate=${CMAKE_BINARY_DIR}/profiles/%4m.profraw)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

set(precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h> <tsl/ordered_set.h>)

# Makes a precompiled header for targets that are built with the given extra options.
function(fenwyr_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${precompiled_headers} ${ARG_HEADERS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    # The compiled header holds absolute paths: it is never cached, and the cache knows it by this sum instead.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    string(SHA256 sum "${precompiled_headers};${ARG_HEADERS};${CMAKE_CXX_COMPILER_VERSION}")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${sum}")
endfunction()

# The engine runs under every test, so it is optimised a little even in the debug presets.
set(engine_options $<$<CONFIG:Debug>:-O1>)
fenwyr_precompiled_header(pch_engine OPTIONS ${engine_options})

# Parsing headers is most of the work of a build, so each layer precompiles the much-used ones of the layers below it.
set(engine_headers
    <engine/assets/content.hpp> <engine/assets/keyed_asset.hpp> <engine/base/tasks/clock.hpp> <engine/base/log.hpp>
    <engine/base/math/random.hpp> <engine/base/text/text.hpp> <engine/replication/game_network_manager.hpp>
    <engine/replication/objects/network_behaviour.hpp> <engine/scene/instantiate.hpp> <engine/scene/scenes.hpp>)
set(rules_headers
    <core/generic_utils.hpp> <core/text/language_manager.hpp> <entities/player/base_player_character_entity.hpp>
    <game/caches/character_data_cache.hpp> <game/game_instance.hpp> <gamedata/items/base_item.hpp>
    <net/base_game_network_manager.hpp> <records/character_data_extensions.hpp>)
set(test_headers <gtest/gtest.h> <gmock/gmock.h>)
fenwyr_precompiled_header(pch_rules HEADERS ${engine_headers})
fenwyr_precompiled_header(pch_front HEADERS ${engine_headers} ${rules_headers})
fenwyr_precompiled_header(pch_tests HEADERS ${test_headers} OPTIONS -DGTEST_HAS_PTHREAD=1)
fenwyr_precompiled_header(pch_game_tests HEADERS ${test_headers} ${engine_headers} ${rules_headers}
                          OPTIONS -DGTEST_HAS_PTHREAD=1)
