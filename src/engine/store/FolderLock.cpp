#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

#include "engine/core/Errors.h"

namespace {

FatalError Unwritable(const std::filesystem::path& folder, std::error_code cause) {
    return FatalError(fmt::format("Cannot write to the save folder {}: {}", folder.string(), cause.message()));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) throw Unwritable(folder, failure);

    descriptor_ = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) throw Unwritable(folder, {errno, std::generic_category()});

    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw FatalError(fmt::format("Another copy of the game is using the save in {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}
