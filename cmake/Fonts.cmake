# Finds the two fonts among the system's, and tells the engine where they are.
function(topfloor_font variable file_name)
    file(GLOB_RECURSE found /usr/share/fonts/*/${file_name} /usr/local/share/fonts/*/${file_name})
    if(NOT found)
        message(FATAL_ERROR "The font ${file_name} is not installed; see packages.txt.")
    endif()
    list(GET found 0 path)
    target_compile_definitions(engine PRIVATE ${variable}="${path}")
endfunction()

topfloor_font(MAIN_FONT_FILE LeagueSpartan-Bold.otf)
topfloor_font(FALLBACK_FONT_FILE wqy-microhei.ttc)
