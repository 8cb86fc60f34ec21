/*
 * Limits how often movement is checked and keeps the clip in step with it.
 */
#include "game/battle/fsm/UnitState.h"

#include "engine/core/Random.h"

namespace {

constexpr float kPaceSpread = 0.1F;

}  // namespace

bool UnitState::IsCheckDue() {
    updateTimer += Time::Delta();
    if (updateTimer < UPDATE_INTERVAL) return false;
    updateTimer = 0;
    return true;
}

void UnitState::PlayGait(std::string_view gait) const {
    Role().PlayAnimation(gait, Random::Cosmetic().Range(1 - kPaceSpread, 1 + kPaceSpread));
}

void UnitState::MatchAnimation(std::string_view gait) {
    // Moving while not idle, or still while idle, already fits; equal flags mean that the clip is
    // out of date.
    if (Movement().IsMoving() != isIdle) return;
    isIdle = !isIdle;
    if (isIdle) {
        Role().PlayAnimation("Idle");
    } else {
        PlayGait(gait);
    }
}
