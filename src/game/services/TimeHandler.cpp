/*
 * Resumes from the saved minutes, adds real frame time to them, and saves again each time
 * `_interval` game seconds have passed.
 */
#include "game/services/TimeHandler.h"

#include "game/data/GameData.h"

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

void TimeHandler::OnStart() {
    playTime = GameData::InitPlayTime() * kSecondsPerMinute;
    // Starting at the full interval makes the first update save.
    _curT = _interval;
}

void TimeHandler::OnUpdate() {
    _curT += Time::Delta();
    playTime += Time::RealDelta();
    if (_curT < _interval) return;
    _curT = 0;
    // The cast drops the fraction: 150 seconds are saved as 2 minutes.
    GameData::SavePlayTime(static_cast<int>(playTime / kSecondsPerMinute));
}
