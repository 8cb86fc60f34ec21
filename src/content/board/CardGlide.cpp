#include "content/board/CardGlide.h"

namespace {

constexpr float kSettleRate = 20;      ///< Lag, lean and lift shrink by a factor of e this many times a second.
constexpr float kLeanPerUnit = 7;      ///< Degrees for each unit that a held card moves.
constexpr float kSteepestLean = 22;    ///< Degrees.
constexpr float kNegligible = 0.005F;  ///< Units or degrees.
/// A held card floats this many units higher and is drawn this much larger, so that it stands out above the card
/// that it would merge with.
constexpr float kHeldRise = 1.5F;
constexpr float kHeldGrowth = 0.12F;  ///< Share of its size.

Vec3 Settled(Vec3 amount) {
    return Length(amount) < kNegligible ? Vec3() : amount * std::exp(-kSettleRate * Time::RealDelta());
}

float Approached(float amount, float goal) {
    const float left = (amount - goal) * std::exp(-kSettleRate * Time::RealDelta());
    return std::abs(left) < kNegligible ? goal : goal + left;
}

}  // namespace

void CardGlide::OnEnable() {
    cardPosition_ = Object().Parent()->Position();
}

void CardGlide::OnLateUpdate() {
    const SceneObject& card = *Object().Parent();
    const Vec3 step = card.Position() - std::exchange(cardPosition_, card.Position());
    const bool isHeld = card.LocalPosition() != Vec3();
    const float lift = isHeld ? 1 : 0;
    if (step == Vec3() && lag_ == Vec3() && lean_ == Vec3() && lift_ == lift) return;

    lag_ = isHeld ? Vec3() : Settled(lag_ - step);
    lean_ = Settled(isHeld ? lean_ + Flat(step) * kLeanPerUnit : lean_);
    lean_ = MoveTowards(Vec3(), lean_, kSteepestLean);
    lift_ = Approached(lift_, lift);
    Object()
        .SetLocalPosition(lag_ + kUp * (kHeldRise * lift_))
        .SetLocalRotation(Euler(lean_.z, 0, -lean_.x))
        .SetLocalScale(1 + kHeldGrowth * lift_);
}
