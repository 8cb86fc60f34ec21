#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

/// The game's window, with a current OpenGL ES 3.0 context. It has to outlive the `World` that draws into it.
class Window {
public:
    /// Without a size it is as large a portrait as suits the desktop.
    /// A `FatalError` when there is no display or no OpenGL ES.
    Window(const std::string& title, std::optional<Vec2i> size);

    /// The system's own, for when no window can be opened. Waits until it is closed.
    static void ShowMessageBox(const std::string& title, const std::string& message);

    /// Keeps the desktop's own when the picture cannot be read.
    void SetIcon(const std::filesystem::path& png);

    /// Runs and shows frames of the current world until the player or the game closes the window.
    void Run();
    /// Runs and shows one frame.
    void ShowFrame(float realSeconds);

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    /// False once the player has asked to quit.
    bool HandleEvents();
    bool IsMinimised() const;
    /// Whether the picture, being still, needs no frame until input comes.
    bool IsStill() const;
    void FitScreen();
    void ApplyWishes();

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::chrono::steady_clock::time_point lastInput_ = std::chrono::steady_clock::now();  ///< Or the window's opening.
};
