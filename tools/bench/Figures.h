#pragma once

#include <string>

/// What the benchmark finds. README.md says how each is measured, and what it should be.
struct Figures {
    double fightSpeed = 0;
    double fightOverLibraries = 0;
    double fightFrameMs = 0;
    double homeFrameMs = 0;
    double referenceFrameMs = 0;
    int drawCalls = 0;
    int idleAllocations = 0;
    int fightAllocations = 0;
    double worstStepMs = 0;
    double firstFrameMs = 0;

    /// On one line.
    std::string ToJson() const;
};
