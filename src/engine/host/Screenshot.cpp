#include "engine/host/Screenshot.h"

#include "engine/core/Errors.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

Bitmap Screenshot::Take() {
    OffscreenContext::MakeCurrent();
    return Service<Renderer>().Capture();
}

void Screenshot::Save(const std::filesystem::path& file) {
    std::error_code showsWhenWriting;
    std::filesystem::create_directories(file.parent_path(), showsWhenWriting);
    if (!Take().SavePng(file)) throw FatalError("Cannot write the picture " + file.string());
}
