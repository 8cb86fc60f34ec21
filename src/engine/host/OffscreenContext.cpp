/*
 * Sets up an OpenGL ES 3 context through EGL without a surface to draw on. `MakeCurrent` opens the
 * display and creates the context once, then binds the context to the calling thread on each call.
 * A step that fails throws a `FatalError` that names it.
 */
#include "engine/host/OffscreenContext.h"

#include <epoxy/egl.h>
#include <fmt/core.h>

#include "engine/core/Errors.h"

namespace {

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw FatalError(fmt::format("OpenGL ES 3.0 is not available for drawing off screen ({})", step));
}

EGLDisplay OpenDisplay() {
    Require(epoxy_has_egl(), "no EGL library");
    // Mesa's surfaceless platform needs no display server; without it the default display has to
    // do.
    EGLDisplay display = epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")
                             ? eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)
                             : eglGetDisplay(EGL_DEFAULT_DISPLAY);
    Require(eglInitialize(display, nullptr, nullptr), "no driver");
    return display;
}

EGLContext CreateContext(EGLDisplay display) {
    constexpr EGLint kWanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    Require(eglChooseConfig(display, kWanted, &config, 1, &found) && found > 0, "no configuration");
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
    Require(context != EGL_NO_CONTEXT, "no context");
    return context;
}

}  // namespace

void OffscreenContext::MakeCurrent() {
    // If either step throws, its static stays uninitialised, and the next call tries that step
    // again.
    static const EGLDisplay display = OpenDisplay();
    static const EGLContext context = CreateContext(display);
    Require(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "the context cannot be used");
}
