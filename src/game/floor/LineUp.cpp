#include "game/floor/LineUp.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/Squad.h"

namespace {

constexpr float kSlimRadius = 0.1F;  ///< World units: lining up, units squeeze past each other.
constexpr float kTurnSpeed = 360;    ///< Degrees per second.
constexpr float kStragglerWait = 1;  ///< Seconds from the first arrival until the kicker waits no longer.

/// A kicker that has not got this far in this many seconds is stuck.
constexpr float kLeastProgress = 1;
constexpr float kPatience = 3;  ///< Seconds.
/// Any farther from its point, the kicker might not touch the doorway's trigger, and the door would never open.
constexpr float kOnPoint = 1;

NavAgent& AgentOf(const RoleEntity& unit) {
    return *unit.Movement()->Agent();
}

}  // namespace

LineUp::LineUp(std::vector<Ref<RoleEntity>> units, SceneObject& points)
    : units_(std::move(units)),
      points_(points),
      savedRadius_(AgentOf(*units_.front()).Radius()),
      kickerLastSeenAt_(units_.front()->Position()) {
    for (const auto unit : units_) AgentOf(*unit).SetRadius(kSlimRadius);
    SendToPoints();
}

void LineUp::SendToPoints() const {
    for (int i = 0; i < std::ssize(units_); ++i) units_[i]->Movement()->MoveToPoint(points_->Child(i).Position());
}

/// A shot that was already in the air can still kill. The others then close up.
void LineUp::DropFallen() {
    if (std::erase_if(units_, [](Ref<RoleEntity> unit) { return !Squad::Has(unit); }) > 0) SendToPoints();
}

bool LineUp::Advance() {
    DropFallen();
    bool isAnyMoving = false;
    for (int i = 0; i < std::ssize(units_); ++i) {
        if (units_[i]->Movement()->IsMoving()) {
            isAnyMoving = true;
            continue;
        }
        SceneObject& body = units_[i]->Object();
        body.SetRotation(RotateTowards(body.Rotation(), points_->Child(i).Rotation(), kTurnSpeed * Time::Delta()));
        hasAnyArrived_ = true;
    }
    if (hasAnyArrived_) sinceFirstArrival_ += Time::Delta();

    if (!isAnyMoving) return true;
    return units_.front()->Movement()->IsMoving() ? IsKickerStuck() : sinceFirstArrival_ >= kStragglerWait;
}

bool LineUp::IsKickerStuck() {
    const Vec3 position = units_.front()->Position();
    kickerStuckFor_ += Time::Delta();
    if (Distance(position, kickerLastSeenAt_) >= kLeastProgress) {
        kickerLastSeenAt_ = position;
        kickerStuckFor_ = 0;
    }
    return kickerStuckFor_ >= kPatience;
}

Ref<RoleEntity> LineUp::Finish() {
    if (units_.empty()) return {};
    for (int i = 0; i < std::ssize(units_); ++i) {
        AgentOf(*units_[i]).SetRadius(savedRadius_);
        units_[i]->Object().SetRotation(points_->Child(i).Rotation());
    }
    const Ref<RoleEntity> kicker = units_.front();
    const Vec3 point = points_->Child(0).Position();
    if (Length(Flat(point - kicker->Position())) > kOnPoint) {
        Log::Info("[LineUp] {} did not reach the door, and was placed there", kicker->Object().Name());
        kicker->Object().SetPosition(point);
    }
    return kicker;
}
