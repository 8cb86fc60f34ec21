/*
 * Makes a uniquely named folder under the system's temporary path, and deletes it with its
 * contents on destruction, ignoring a failed removal.
 */
#include "engine/store/TemporaryFolder.h"

#include <cstdlib>
#include <string>

#include "engine/core/Errors.h"

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "save-XXXXXX";
    if (!mkdtemp(name.data())) throw FatalError("Cannot make the temporary folder " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
