# Every build type shares one set of built assets, and finds it as "assets" beside its programs.
set(built ${CMAKE_SOURCE_DIR}/build/assets)
set(sources ${CMAKE_SOURCE_DIR}/assets)
file(MAKE_DIRECTORY ${built}/fonts)
if(NOT CMAKE_BINARY_DIR STREQUAL "${CMAKE_SOURCE_DIR}/build")
    file(CREATE_LINK ${built} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
endif()

# What the game reads as it is written is linked, so that an edit shows at the next start.
foreach(folder scene levels tutorials text pages)
    file(CREATE_LINK ../../assets/${folder} ${built}/${folder} SYMBOLIC)
endforeach()

find_file(THICKET_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
file(COPY ${THICKET_FONT} DESTINATION ${built}/fonts)

find_program(THICKET_PYTHON python3 REQUIRED)

# Runs tools/assets/<script> on assets/<from> whenever a file there changes.
function(thicket_asset_step script from to)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${sources}/${from}/*)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assets/*.py)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/${to}.stamp
        COMMAND ${THICKET_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/assets/${script} ${sources}/${from} ${built}/${to}
        COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/${to}.stamp
        DEPENDS ${inputs} ${scripts}
        COMMENT "Building the ${to}")
endfunction()

thicket_asset_step(build_atlas.py art atlas)
thicket_asset_step(build_sounds.py sound clips)
add_custom_target(assets ALL DEPENDS ${CMAKE_BINARY_DIR}/atlas.stamp ${CMAKE_BINARY_DIR}/clips.stamp)
