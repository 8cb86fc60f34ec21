/*
 * Captures the renderer's picture off screen, sets it into a black image of the window's size and
 * can write the result as a PNG.
 */
#include "engine/host/Screenshot.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Screen.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace {

Bitmap InWindow(const Bitmap& picture, const WindowFit& fit) {
    if (fit.window == fit.picture) return picture;
    Bitmap window(fit.window.x, fit.window.y, Pixel{0, 0, 0, 255});
    // Both count rows from the top, and the origin from the bottom.
    const int top = fit.window.y - fit.origin.y - picture.Height();
    // With a window 100 high, a picture 60 high and an origin 10 from the bottom, `top` is 30.
    for (int y = 0; y < picture.Height(); ++y) {
        const Pixel* row = picture.Data() + static_cast<std::ptrdiff_t>(y) * picture.Width();
        std::copy_n(row, picture.Width(), &window.At(fit.origin.x, top + y));
    }
    return window;
}

}  // namespace

Bitmap Screenshot::Take() {
    OffscreenContext::MakeCurrent();
    return InWindow(Service<Renderer>().Capture(), Screen::Fit());
}

void Screenshot::Save(const std::filesystem::path& file) {
    // Taking an error code keeps this call from throwing, so a folder that cannot be made surfaces
    // as the failed write below.
    std::error_code showsWhenWriting;
    std::filesystem::create_directories(file.parent_path(), showsWhenWriting);
    if (!Take().SavePng(file)) throw FatalError("Cannot write the picture " + file.string());
}
