#pragma once

#include <string>

#include "engine/core/Listener.h"

namespace Vantor::inline Common::Tools {

/// Runs `action` after that much game time. It cannot be cancelled, but does nothing once its owner is destroyed.
void Delay(float seconds, Listener<> action);
void DelayNoTimeScale(float seconds, Listener<> action);

/// Whole seconds since 1970 (UTC).
double GetCurrentTimestampInSeconds();
int GetTimeStamp();
/// The local date and time as "202612261705".
std::string GetTime_YMDHM();

/// "01:15" for 75; the minutes go past 59.
std::string ConvertTime(int seconds);
/// "01h02m03s"; whole days are dropped.
std::string SecondsToTimeFormat(double seconds);
/// The two largest parts: "02:03" or "02m03s", "01h02m", "02days05h".
std::string SecondsToTimeFormatShort(double seconds, bool useColon);
/// The same without zeros: "2m3s", "1h", "2days5h".
std::string SecondsToTimeFormatShort2(double seconds);

}  // namespace Vantor::inline Common::Tools
