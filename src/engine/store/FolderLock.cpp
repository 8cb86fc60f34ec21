#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>
#include <system_error>

#include "engine/core/Errors.h"

namespace {

FatalError Unwritable(const std::filesystem::path& folder, std::error_code cause) {
    return FatalError(fmt::format("Cannot write to the save folder {}: {}", folder.string(), cause.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) throw Unwritable(folder, failure);
    if (access(folder.c_str(), W_OK) != 0) throw Unwritable(folder, LastError());

    // The folder itself, since a file in it could be deleted while the game runs, and the next copy would lock another.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw Unwritable(folder, LastError());

    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw FatalError(fmt::format("Another copy of the game is using the save in {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}
