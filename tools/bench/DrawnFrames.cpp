#include "bench/DrawnFrames.h"

#include "bench/Allocations.h"
#include "bench/BusiestFight.h"
#include "bench/HomeTour.h"
#include "bench/ReferenceFrame.h"
#include "bench/Saves.h"
#include "bench/Timing.h"
#include "engine/core/Screen.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/StillCasters.h"
#include "engine/scene/World.h"
#include "engine/ui/text/GlyphSprite.h"

namespace {

constexpr int kTimedFrames = 90;
/// In which sprites are uploaded, shaders compiled and what stands still drawn into the kept shadow map, as in any
/// frame of a player's after his first second. His first frames also rasterise the common glyphs, one a frame, and the
/// warm-up draws on until those are done.
constexpr int kWarmUpFrames = StillCasters::kFramesToJoin + 3;
constexpr float kSettleSeconds = 5;
constexpr int kIdleSeconds = 7;
constexpr int kFightSeconds = 3;
/// Of the idle frames, one in so many is drawn.
constexpr int kDrawnEvery = 20;

/// Draws the game's frames, and keeps count of what they cost.
class FrameMeter {
public:
    FrameMeter(Driver& driver, Figures& figures) : driver_(driver), figures_(figures) {}

    void RunFrame() {
        driver_.Step();
        Service<Renderer>().RenderAndWait();
        figures_.drawCalls = std::max(figures_.drawCalls, Service<Renderer>().DrawCalls());
    }

    /// The game's frames take turns with the reference, so that a busy machine slows both alike.
    double MedianFrameMs() {
        WarmUp();
        Samples times;
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            times.push_back(MillisecondsOf([this] { RunFrame(); }));
            referenceTimes_.push_back(MillisecondsOf([this] { reference_.DrawAndWait(); }));
        }
        figures_.referenceFrameMs = Median(referenceTimes_);
        return Median(times);
    }

    /// The worst frame of a usual second: once a minute the game saves its play time, and that frame is not idle.
    void CountIdleAllocations() {
        driver_.Wait(kSettleSeconds);
        WarmUp();
        figures_.idleAllocations = std::max(figures_.idleAllocations, MedianOfMostAllocations(kIdleSeconds));
    }

    /// The same of a fight under way, every frame drawn, as a player's are.
    void CountFightAllocations() { figures_.fightAllocations = MedianOfMostAllocations(kFightSeconds, 1); }

private:
    int MedianOfMostAllocations(int seconds, int drawnEvery = kDrawnEvery) {
        Samples counts;
        for (int second = 0; second < seconds; ++second) counts.push_back(MostAllocationsInASecond(drawnEvery));
        return static_cast<int>(Median(counts));
    }

    double MostAllocationsInASecond(int drawnEvery) {
        std::int64_t most = 0;
        for (int frame = 0; frame < Driver::kUsualFrameRate; ++frame) {
            const std::int64_t before = AllocationCount();
            frame % drawnEvery == 0 ? RunFrame() : driver_.Step();
            most = std::max(most, AllocationCount() - before);
        }
        return static_cast<double>(most);
    }

    void WarmUp() {
        for (int frame = 0; frame < kWarmUpFrames || !AreGlyphsPrepared(); ++frame) RunFrame();
    }

    Driver& driver_;
    Figures& figures_;
    ReferenceFrame reference_{Screen::Size()};
    Samples referenceTimes_;
};

}  // namespace

void MeasureDrawnFrames(const GameOptions& options, Figures& figures) {
    OffscreenContext::MakeCurrent();
    PlayAsVeteran(options, [&](Driver& driver) {
        FrameMeter meter(driver, figures);
        figures.homeFrameMs = meter.MedianFrameMs();
        meter.CountIdleAllocations();
        TourHomePages(driver, [&] { meter.RunFrame(); });

        BusiestFight::Prepare(driver);
        meter.CountIdleAllocations();
        BusiestFight::Begin(driver);
        figures.fightFrameMs = meter.MedianFrameMs();
        meter.CountFightAllocations();
        BusiestFight::RequireFullCast();
    });
}
