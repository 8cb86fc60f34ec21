#pragma once

/// How a change is spread over its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    OutCubic,
    InQuint,
    InOutSine,
    InBack,   ///< Draws back before it leaves.
    OutBack,  ///< Overshoots once.
};

/// The share of the change made at `progress`, which is clamped to 0..1. Exactly 0 and 1 at the two ends.
float Eased(Ease ease, float progress);

/// A swing that leaves 0, peaks near 1 early, and dies away in `swings` half waves to exactly 0 at `progress` 1.
float PunchWave(float progress, int swings = 3);
