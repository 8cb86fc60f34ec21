set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random> <span>
    <string> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)

# Adds every source below the given folders to a target, with the common headers precompiled.
function(topfloor_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PRECOMPILE")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS} ${arg_PRECOMPILE})
endfunction()

# A layer is the library made of the folder of its name. It sees its own folder and those of the layers that it is
# built on, and no other, so that an include that points the wrong way fails to build. Includes name the folder
# ("game/board/NodeManager.h"), so each layer is reached through a folder of the build that holds a link to it alone.
function(topfloor_layer name)
    add_library(${name} STATIC)
    topfloor_sources(${name} FOLDERS ${name})
    set(view ${CMAKE_CURRENT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${view}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARGN})
    topfloor_lone_headers(${name})
    topfloor_include_check(${name})
endfunction()

# An include that climbs with ".." would slip past the include folders, so the layer is built only once its own
# folder has none.
function(topfloor_include_check layer)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${layer}/*.h ${layer}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${layer}.includes)
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${layer} -DSTAMP=${stamp} -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Checking the includes of ${layer}")
    add_custom_target(${layer}_includes DEPENDS ${stamp})
    add_dependencies(${layer} ${layer}_includes)
endfunction()

# A header is held to its layer when its own source includes it. One without a source is compiled alone.
function(topfloor_lone_headers layer)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${layer}/*.h)
    set(checks)
    foreach(header IN LISTS headers)
        string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
            set(check ${CMAKE_CURRENT_BINARY_DIR}/lone_headers/${source})
            file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
            list(APPEND checks ${check})
        endif()
    endforeach()
    # Compiled as the layer's own sources are, with what the layer alone may include.
    add_library(${layer}_lone_headers OBJECT ${checks})
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        set_property(TARGET ${layer}_lone_headers PROPERTY ${property} $<TARGET_PROPERTY:${layer},${property}>)
    endforeach()
endfunction()
