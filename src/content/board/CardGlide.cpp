#include "content/board/CardGlide.h"

namespace {

constexpr float kSettleRate = 20;      ///< Lag and lean shrink by a factor of e this many times a second.
constexpr float kLeanPerUnit = 7;      ///< Degrees for each unit that a held card moves.
constexpr float kSteepestLean = 22;    ///< Degrees.
constexpr float kNegligible = 0.005F;  ///< Units or degrees.

Vec3 Settled(Vec3 amount) {
    return Length(amount) < kNegligible ? Vec3() : amount * std::exp(-kSettleRate * Time::RealDelta());
}

}  // namespace

void CardGlide::OnEnable() {
    cardPosition_ = Object().Parent()->Position();
}

void CardGlide::OnLateUpdate() {
    const SceneObject& card = *Object().Parent();
    const Vec3 step = card.Position() - std::exchange(cardPosition_, card.Position());
    if (step == Vec3() && lag_ == Vec3() && lean_ == Vec3()) return;

    const bool isHeld = card.LocalPosition() != Vec3();
    lag_ = isHeld ? Vec3() : Settled(lag_ - step);
    lean_ = Settled(isHeld ? lean_ + Flat(step) * kLeanPerUnit : lean_);
    lean_ = MoveTowards(Vec3(), lean_, kSteepestLean);
    Object().SetLocalPosition(lag_).SetLocalRotation(Euler(lean_.z, 0, -lean_.x));
}
