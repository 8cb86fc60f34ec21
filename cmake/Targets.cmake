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

# A layer is the library made of the folder of its name. It sees the layers that it is built on.
function(topfloor_layer name)
    add_library(${name} STATIC)
    topfloor_sources(${name} FOLDERS ${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
