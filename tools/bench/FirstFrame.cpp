/*
 * Measures how long a fresh process takes to finish its first picture. The parent notes the time
 * and starts a probe, the probe reports the moment its frame was done, and the difference is one
 * sample.
 */
#include "bench/FirstFrame.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "app/WindowedGame.h"
#include "bench/Probe.h"
#include "engine/core/Errors.h"
#include "engine/store/TemporaryFolder.h"
#include "game/ui/loading/View_LoadingPage.h"
#include "playtest/bot/ShownPage.h"

namespace {

constexpr int kStarts = 5;

}  // namespace

double MeasureFirstFrameMs(std::span<char* const> arguments) {
    Samples times;
    for (int i = 0; i < kStarts; ++i) {
        const double start = NowMs();
        // The temporary probe ends with this statement, so each start is over before the next
        // begins.
        times.push_back(Probe(arguments, kStartUpProbe).Read().front() - start);
    }
    return Median(times);
}

Samples TimeStartUp(const GameOptions& options) {
    // So that it needs no display and makes no sound, unless the user has chosen otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
    const TemporaryFolder folder;
    GameOptions onNewSave = options;
    onNewSave.saveDir = folder.Path();

    WindowedGame game(onNewSave);
    game.GetWindow().ShowFrame(0);
    // Waits for the graphics work itself, so that the moment reported is not too early.
    glFinish();
    if (!ShownPage<View_LoadingPage>()) throw FatalError("The first frame does not show the loading page");
    return {NowMs()};
}
