# Plays each score with the synthesiser and encodes it: assets/sounds/NAME.score becomes assets/sounds/NAME.ogg
# beside the programs.
find_program(OGGENC oggenc REQUIRED)

set(sounds_folder ${PROJECT_BINARY_DIR}/assets/sounds)
file(MAKE_DIRECTORY ${sounds_folder})
file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.score)
file(GLOB kits CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.kit)

set(sound_files)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(sound ${sounds_folder}/${name})
    # A fixed serial number makes the encoding reproducible.
    add_custom_command(
        OUTPUT ${sound}.ogg
        COMMAND synth ${score} ${sound}.wav
        COMMAND ${OGGENC} --quiet --serial 1 --quality 5 --output ${sound}.ogg ${sound}.wav
        COMMAND ${CMAKE_COMMAND} -E rm ${sound}.wav
        DEPENDS synth ${score} ${kits}
        COMMENT "Synthesising ${name}"
        VERBATIM)
    list(APPEND sound_files ${sound}.ogg)
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_files})

# The game lists this folder, so a sound whose score is gone must go too.
file(GLOB stale_sounds ${sounds_folder}/*.ogg)
list(REMOVE_ITEM stale_sounds ${sound_files})
if(stale_sounds)
    file(REMOVE ${stale_sounds})
endif()

# Every program can play sounds, and every program links this layer.
add_dependencies(app sounds)
