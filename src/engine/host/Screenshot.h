#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

/// Pictures of the current world at the size of `Screen`, for programs without a window.
namespace Screenshot {

Bitmap Take();

/// Writes a PNG, making its folder if need be. A `FatalError` when it cannot be written.
void Save(const std::filesystem::path& file);

}  // namespace Screenshot
