/*
 * Ties a scene object to its walker in `NavWorld`. Places that others give the object are passed
 * to the walker, and the walker's position and heading are shown on the object. What was last
 * shown is remembered, so that a change from outside stands out.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/NavWorld.h"
#include "engine/scene/World.h"

namespace {

constexpr float kTurnRate = 12;         ///< Of the angle left, per second.
constexpr float kLeastTurnPace = 0.2F;  ///< Of full speed. Any slower is jostling, and has no heading worth facing.

}  // namespace

void NavAgent::SetDestination(Vec3 destination) {
    walker_.destination = destination;
    hasDestination_ = true;
    walker_.SetOut();
}

void NavAgent::SetStopped(bool stopped) {
    if (stopped) {
        walker_.state = Walker::State::Stopped;
    } else if (hasDestination_ && IsStopped()) {
        walker_.SetOut();
    }
}

void NavAgent::Push(Vec3 offset) {
    if (IsActiveAndEnabled()) Service<NavWorld>().Push(*this, offset);
}

std::vector<Vec3> NavAgent::Way() const {
    return Service<NavWorld>().Way(*this);
}

void NavAgent::OnEnable() {
    // Forgotten, so that the next `TakePlacement` reports the position even if it has not changed.
    shownPosition_.reset();
    Service<NavWorld>().Add(*this);
}

void NavAgent::OnDisable() {
    Service<NavWorld>().Remove(*this);
}

bool NavAgent::TakePlacement() {
    const Vec3 position = Object().Position();
    if (shownPosition_ == position) return false;
    shownPosition_ = walker_.position = position;
    return true;
}

void NavAgent::MoveObject() {
    Object().SetPosition(walker_.position);
    // Read back rather than copied: `TakePlacement` compares exactly, and a rounded value would
    // pass for a move.
    shownPosition_ = Object().Position();
}

void NavAgent::TurnObject(float seconds) {
    const Vec3 heading = Flat(walker_.velocity);
    const bool leftAlone = Object().LocalRotation() == shownRotation_;
    if (leftAlone && Length(heading) > kLeastTurnPace * walker_.speed) {
        // A step of 0.05 seconds turns 0.6 of the angle left; from 1/12 second on, all of it.
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(heading), Clamp01(kTurnRate * seconds)));
    }
    shownRotation_ = Object().LocalRotation();
}
