/*
 * Times the busiest fight without drawing it, both as game seconds per processor second and as
 * real time over the time spent in the physics and navigation libraries. Three fights add sixteen
 * stretches each to two shared sample lists, and the medians over all 48 become the figures.
 */
#include "bench/FightCost.h"

#include "bench/BusiestFight.h"
#include "bench/Saves.h"
#include "bench/Timing.h"
#include "engine/core/Stopwatch.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Physics.h"

namespace {

/// Each has its own seed, and so its own room and enemies.
constexpr int kFights = 3;
constexpr int kStretches = 16;
constexpr float kStretchSeconds = 0.5F;

double LibraryMs() {
    return 1000 * (Physics::LibraryTime().TotalSeconds() + NavSurface::LibraryTime().TotalSeconds());
}

void TimeFight(Driver& driver, Samples& speeds, Samples& ratios) {
    BusiestFight::Prepare(driver);
    BusiestFight::Begin(driver);
    Physics::LibraryTime().enabled = NavSurface::LibraryTime().enabled = true;
    for (int i = 0; i < kStretches; ++i) {
        const double cpuBefore = CpuSeconds();
        // The library clocks are running totals, so a stretch is judged by the difference across
        // it.
        const double librariesBefore = LibraryMs();
        const double wholeMs = MillisecondsOf([&] { driver.Wait(kStretchSeconds); });
        // Half a second of play that uses 0.05 s of processor time counts as a speed of 10.
        speeds.push_back(kStretchSeconds / (CpuSeconds() - cpuBefore));
        ratios.push_back(wholeMs / (LibraryMs() - librariesBefore));
    }
    BusiestFight::RequireFullCast();
}

}  // namespace

void MeasureUndrawnFights(GameOptions options, Figures& figures) {
    Samples speeds;
    Samples ratios;
    for (int fight = 0; fight < kFights; ++fight, ++options.seed) {
        PlayAsVeteran(options, [&](Driver& driver) { TimeFight(driver, speeds, ratios); });
    }
    figures.fightSpeed = Median(speeds);
    figures.fightOverLibraries = Median(ratios);
}
