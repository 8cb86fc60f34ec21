# Fails when a source or header under FOLDER includes a path that climbs with "..". Such a path starts from the
# including file's own folder, or follows a layer's link out of it, and so reaches layers that its include folders
# hide: "../../game/data/CardIds.h" from the engine would build. Writes STAMP when all is well.
# Usage: cmake -DFOLDER=DIR -DSTAMP=FILE -P CheckIncludes.cmake
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(faults)
foreach(file IN LISTS files)
    file(STRINGS ${file} climbs REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\./")
    foreach(climb IN LISTS climbs)
        string(STRIP "${climb}" climb)
        list(APPEND faults "  ${file}: ${climb}")
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "These includes climb out of their folder; name what they include from src, as "
                        "\"engine/core/Math.h\", so that the layers that it may see are the only ones found:\n${faults}")
endif()
file(TOUCH ${STAMP})
