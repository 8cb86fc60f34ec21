/*
 * Writes the figures as one line of JSON.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

std::string Figures::ToJson() const {
    // Doubled braces print as single ones. Arguments match placeholders by position alone, so a
    // new figure needs its key and its argument at the same place.
    return fmt::format(R"({{"fight_speed":{:.1f},"fight_over_libraries":{:.2f},)"
                       R"("fight_frame_ms":{:.2f},"home_frame_ms":{:.2f},"reference_frame_ms":{:.2f},)"
                       R"("draw_calls":{},"idle_allocations":{},"fight_allocations":{},)"
                       R"("worst_step_ms":{:.2f},"first_frame_ms":{:.0f}}})",
                       fightSpeed, fightOverLibraries, fightFrameMs, homeFrameMs, referenceFrameMs, drawCalls,
                       idleAllocations, fightAllocations, worstStepMs, firstFrameMs);
}
