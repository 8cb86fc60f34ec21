#include "app/FailureWindow.h"

#include <sys/stat.h>
#include <unistd.h>
#include <chrono>

#include "content/scenes/NoticeScene.h"
#include "engine/host/Display.h"
#include "engine/host/Window.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kTitle = "Top Floor cannot go on";
/// Then the window closes by itself, in case nobody is there. Counted on the clock, as a frame counts at most 0.1 s.
constexpr std::chrono::seconds kReadingTime{15};

bool IsOnDesktop() {
    struct stat output {};
    const bool isHeard = isatty(STDERR_FILENO) || (fstat(STDERR_FILENO, &output) == 0 && S_ISFIFO(output.st_mode));
    return !isHeard && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

void Close() {
    Service<Display>().wantsToClose = true;
}

Task CloseLater() {
    const auto deadline = std::chrono::steady_clock::now() + kReadingTime;
    while (std::chrono::steady_clock::now() < deadline) co_await NextFrame();
    Close();
}

}  // namespace

void ShowFailure(const std::string& message) {
    if (!IsOnDesktop()) return;
    try {
        Window window(kTitle, std::nullopt);
        World world;
        Service<Display>().isStillBetweenInputs = true;
        LoadNoticeScene(kTitle, message, Close);
        world.StartTask(CloseLater());
        window.Run();
    } catch (const std::exception&) {
        // Only now, since not every desktop can show one.
        Window::ShowMessageBox(kTitle, message);
    }
}
