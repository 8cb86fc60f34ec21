/*
 * Derives both folders from /proc/self/exe, Linux's link to the running program; read_symlink
 * throws if it cannot be read.
 */
#include "engine/assets/AssetPaths.h"

namespace {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

std::filesystem::path AssetPaths::Source() {
    return (ProgramFolder() / SOURCE_ASSETS_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path AssetPaths::Built() {
    return ProgramFolder() / "assets";
}
