# Turns each assets/sprites/**/*.svg into a PNG under <build>/assets/sprites, and indexes them all.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Pictures that the first frame shows, and a small screen shows at half their size: the build draws them at that size
# too, beside the full one, so that the first frame reads a quarter of their pixels and has none to shrink.
set(TOPFLOOR_HALVED_SPRITES Scene/Loading Scene/Logo)

function(topfloor_sprites target)
    set(svg_dir ${PROJECT_SOURCE_DIR}/assets/sprites)
    set(png_dir ${CMAKE_BINARY_DIR}/assets/sprites)
    set(index_script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SpriteIndex.cmake)
    file(GLOB_RECURSE svgs CONFIGURE_DEPENDS RELATIVE ${svg_dir} ${svg_dir}/*.svg)
    list(TRANSFORM svgs REPLACE "\\.svg$" "" OUTPUT_VARIABLE names)

    set(pngs)
    foreach(name IN LISTS names)
        get_filename_component(folder ${png_dir}/${name} DIRECTORY)
        add_custom_command(
            OUTPUT ${png_dir}/${name}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${RSVG_CONVERT} --output ${png_dir}/${name}.png ${svg_dir}/${name}.svg
            DEPENDS ${svg_dir}/${name}.svg
            COMMENT "Drawing sprite ${name}"
            VERBATIM)
        list(APPEND pngs ${png_dir}/${name}.png)
        if(name IN_LIST TOPFLOOR_HALVED_SPRITES)
            add_custom_command(
                OUTPUT ${png_dir}/${name}.half.png
                COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                COMMAND ${RSVG_CONVERT} --zoom 0.5 --output ${png_dir}/${name}.half.png ${svg_dir}/${name}.svg
                DEPENDS ${svg_dir}/${name}.svg
                COMMENT "Drawing sprite ${name} at half size"
                VERBATIM)
            list(APPEND pngs ${png_dir}/${name}.half.png)
        endif()
    endforeach()

    # Rewritten only when the set of sprites changes, so that a deleted one leaves the index too.
    set(name_list ${CMAKE_BINARY_DIR}/sprite-names.txt)
    file(CONFIGURE OUTPUT ${name_list} CONTENT "${names}")
    add_custom_command(
        OUTPUT ${png_dir}/index.txt
        COMMAND ${CMAKE_COMMAND} -DNAME_LIST=${name_list} -DSVG_DIR=${svg_dir} -DPNG_DIR=${png_dir} -P ${index_script}
        DEPENDS ${pngs} ${name_list} ${index_script}
        COMMENT "Indexing sprites"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${png_dir}/index.txt)
endfunction()

topfloor_sprites(sprites)
add_dependencies(app sprites)
