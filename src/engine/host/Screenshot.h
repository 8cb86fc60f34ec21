#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

/// Pictures of the current world for programs without a window, as a window of the size of `Screen::Fit()` shows it:
/// black bars beside a picture of another shape.
namespace Screenshot {

Bitmap Take();

/// Writes a PNG, making its folder if need be. A `FatalError` when it cannot be written.
void Save(const std::filesystem::path& file);

}  // namespace Screenshot
