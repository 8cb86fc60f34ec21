#pragma once

#include <filesystem>

/// Keeps other copies of the game out of a save folder. The system lets go of it when the process ends, however it
/// ends.
class FolderLock {
public:
    /// Creates the folder if need be. A `FatalError` when it cannot be written or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};
