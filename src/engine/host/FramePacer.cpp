#include "engine/host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    // A late frame moves the schedule: rushing to catch up would show as a second stutter.
    due_ = std::max(due_ + Clock::duration(1s) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    frameSeconds_ = std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}
