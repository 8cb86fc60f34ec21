option(TOPFLOOR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(TOPFLOOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Gives every program that the build makes the sanitizers' options of SanitizerDefaults.cpp; call it once all the
# programs are defined.
function(topfloor_sanitizer_defaults)
    if(NOT TOPFLOOR_SANITIZE)
        return()
    endif()
    set(defaults ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    set_source_files_properties(${defaults} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL EXECUTABLE)
                target_sources(${target} PRIVATE ${defaults})
            endif()
        endforeach()
    endwhile()
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let clones share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives only list their objects, so changing one file does not copy a whole layer.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
