#pragma once

#include <chrono>

/// Holds the frame loop to a steady rate, whatever the display's own.
class FramePacer {
public:
    void WaitForNextFrame(int framesPerSecond);

    /// The time between the ends of the last two waits.
    float FrameSeconds() const { return frameSeconds_; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point due_ = lastFrame_;
    float frameSeconds_ = 0;
};
