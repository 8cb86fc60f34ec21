/*
 * Writes one match's report as a JSON object on a single line.
 */
#include "playtest/bot/MatchReport.h"

#include "engine/core/NumberText.h"

std::string MatchReport::ToJson() const {
    // Doubled braces print as single ones. The tally goes in unquoted because its ToJson already
    // gives an object.
    return Formatted(R"({{"match":{},"result":"{}","building":{},"floors":{},"rooms":{},)"
                     R"("game_seconds":{:.1f},"cpu_seconds":{:.3f},"rss_mb":{:.1f},"standing":{},"tally":{}}})",
                     match, result, building, floors, rooms, gameSeconds, cpuSeconds, rssMegabytes, standing.ToJson(),
                     tally.ToJson());
}
