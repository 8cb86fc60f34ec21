#include <cstdlib>
#include <random>

#include "app/CommandLine.h"
#include "app/FailureWindow.h"
#include "app/WindowedGame.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kProgram = "topfloor";

/// Where the desktop keeps a program's data.
std::filesystem::path UsualSaveFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / kProgram;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share" / kProgram;
    throw FatalError("There is no home folder to keep the save in: name one with --save-dir");
}

void Play(GameOptions options) {
    // A player meets a missing asset, trigger or listener as the game's rules say, not as a failure.
    Log::SetMissesFail(false);
    if (options.saveDir.empty()) options.saveDir = UsualSaveFolder();
    WindowedGame(options).GetWindow().Run();
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options{.seed = std::random_device()()};
    CommandLine commandLine(kProgram, "Top Floor: merge a squad, then raid a building room by room.", options);
    commandLine.onFailure = ShowFailure;
    return commandLine.Run(argc, argv, [&] { Play(options); });
}
