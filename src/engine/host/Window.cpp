/*
 * Opens an SDL window with an OpenGL ES 3.0 context and runs the frame loop in it. Each turn of
 * `Run` drains the events and refits the screen, then draws a frame, or steps the world alone
 * while the picture is still. The pacer's wait ends the turn and measures the time that the next
 * step covers. The game states its wishes in `Display`, and `ShowFrame` carries them out between
 * stepping and drawing.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <climits>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/QuietLibraries.h"
#include "engine/core/Screen.h"
#include "engine/host/Display.h"
#include "engine/host/FramePacer.h"
#include "engine/host/InputFeed.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"

namespace {

constexpr Vec2i kSmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92F;
/// On a slower display, waiting for its refresh would hold the game below its frame rate.
constexpr int kSlowestRefreshToWaitFor = 59;
/// How long a still picture goes on moving after input: a button's tint and a popup's entrance take less.
constexpr std::chrono::seconds kStillAfterInput{1};
/// A still picture's world steps at least this often while it waits for input, so that its timers run.
constexpr int kStillStepMilliseconds = 500;

FatalError Failure(std::string_view what) {
    return FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// With no display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
bool FellBackToNoDisplay() {
    // Call this after `SDL_Init`: before it the driver's name is null, which a `string_view`
    // cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver chosen by hint or environment variable is accepted, even one that shows nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2i SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDefaultSize;
    const Vec2 usual = Screen::kDefaultSize;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / usual;
    // One factor for both sides keeps the shape, and 1.0 caps the window at its default size. A
    // default height of 1000 on a desktop 800 high gives a factor of 0.736.
    return usual * std::min({1.0F, room.x, room.y});
}

SDL_Window* OpenWindow(const std::string& title, Vec2i size) {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // This is a minimum: the window's own buffer need not have any depth bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Failure("Cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

bool SuitsVerticalSync(SDL_Window* window) {
    SDL_DisplayMode mode{};
    // SDL gives a rate of 0 when it does not know it; that fails the test too and leaves the
    // timing to the pacer.
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
           mode.refresh_rate >= kSlowestRefreshToWaitFor;
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL then reports the first finger, and only that one, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const QuietLibraries quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Failure("There is no display to open a window on");
    if (FellBackToNoDisplay()) {
        // No destructor runs for an object whose constructor throws, so SDL is shut down by hand.
        SDL_Quit();
        throw FatalError("There is no display to open a window on");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// The order of the members matters: `video_` starts SDL before the window opens, and destruction
// runs backwards through context, window and SDL.
Window::Window(const std::string& title, std::optional<Vec2i> size)
    : window_(OpenWindow(title, size.value_or(SizeForDesktop())), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) throw Failure("OpenGL ES 3.0 is not available");
    // The interval applies to the current context, which `SDL_GL_CreateContext` has just made this
    // one.
    SDL_GL_SetSwapInterval(SuitsVerticalSync(window_.get()) ? 1 : 0);
    FitScreen();
}

void Window::ShowMessageBox(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::SetIcon(const std::filesystem::path& png) {
    auto picture = Bitmap::LoadPng(png);
    if (!picture) return;
    constexpr int kPixelBytes = sizeof(Pixel);
    // The surface borrows the bitmap's pixels, so `picture` has to outlive it.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(picture->Data(), picture->Width(), picture->Height(), kPixelBytes * CHAR_BIT,
                                           kPixelBytes * picture->Width(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Run() {
    // Until its first wait the pacer reports 0, so the first step covers no time.
    FramePacer pacer;
    while (HandleEvents() && !Service<Display>().wantsToClose) {
        if (IsMinimised()) {
            // The world does not step meanwhile. Passing null leaves the event in the queue for
            // `HandleEvents`.
            SDL_WaitEvent(nullptr);
            continue;
        }
        if (IsStill()) {
            // The window keeps the last picture, and a step draws nothing.
            World::Current().Step(pacer.FrameSeconds());
            SDL_WaitEventTimeout(nullptr, kStillStepMilliseconds);
        } else {
            ShowFrame(pacer.FrameSeconds());
        }
        pacer.WaitForNextFrame(Service<Display>().targetFrameRate);
    }
}

void Window::ShowFrame(float realSeconds) {
    World::Current().Step(realSeconds);
    ApplyWishes();
    Service<Renderer>().Render(Screen::Fit().origin);
    SDL_GL_SwapWindow(window_.get());
}

bool Window::HandleEvents() {
    // Built anew each time, as the window may have changed its size since the last turn.
    const InputFeed feed(*window_, Screen::Fit());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        feed.Take(event);
        // Window events count as well, so a window that is resized or uncovered is drawn again for
        // a while.
        lastInput_ = std::chrono::steady_clock::now();
    }
    FitScreen();
    return true;
}

bool Window::IsStill() const {
    return Service<Display>().isStillBetweenInputs && std::chrono::steady_clock::now() - lastInput_ > kStillAfterInput;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::FitScreen() {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    Screen::FitInto(pixels);
}

void Window::ApplyWishes() {
    SDL_ShowCursor(Service<Display>().systemCursorVisible ? SDL_ENABLE : SDL_DISABLE);
    // The exchange empties the wish; left in place, it would undo the player's own resizing in
    // every frame.
    if (const auto size = std::exchange(Service<Display>().requestedSize, std::nullopt)) {
        SDL_SetWindowSize(window_.get(), size->x, size->y);
    }
    const bool wantsText = Service<Input>().WantsText();
    // SDL sends text events only while text input is active, so it has to follow what `Input`
    // wants.
    if (wantsText && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wantsText && SDL_IsTextInputActive()) SDL_StopTextInput();
}
