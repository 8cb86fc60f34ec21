find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLiteCpp REQUIRED)

pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GRAPHICS REQUIRED IMPORTED_TARGET epoxy imgui stb)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

# What only the engine's own sources may include.
set(ENGINE_LIBRARIES
    PkgConfig::AUDIO PkgConfig::BULLET PkgConfig::GRAPHICS PkgConfig::SDL PkgConfig::TEXT
    nlohmann_json::nlohmann_json spdlog::spdlog SQLiteCpp
    Recast Detour DetourCrowd DetourTileCache csv)
