# The content roots that the programs find beside themselves: `content` (authored), `generated` (art made by tools/art)
# and, for the tests, `samplers`.

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/samplers ${CMAKE_BINARY_DIR}/samplers SYMBOLIC)

add_custom_target(art)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.py)
if(art_sources)
    # Debian's Python modules belong to this interpreter, which need not be the first on the path.
    add_custom_command(
        OUTPUT art.stamp
        COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tools/art/generate.py ${CMAKE_BINARY_DIR}/generated
        COMMAND ${CMAKE_COMMAND} -E touch art.stamp
        DEPENDS ${art_sources}
        COMMENT "Generating models, pictures and sounds")
    target_sources(art PRIVATE art.stamp)
endif()
