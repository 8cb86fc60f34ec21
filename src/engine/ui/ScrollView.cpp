/*
 * Scrolls content along one axis as it is dragged, coasts or rests. The pointer handlers set the
 * motion and the speed, and `OnLateUpdate` carries them on over real time. The offset is not
 * stored but read from where the content is, so a change of layout is taken in at once.
 * `OnDragBegin` sets the grip that `OnDrag` relies on.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/layout/Layout.h"

namespace {

// Rates are per second, lengths in canvas units.
constexpr float kFriction = 2.5F;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocityTracking = 20;
constexpr float kRestingSpeed = 10;
constexpr float kRestingOvershoot = 0.25F;
constexpr float kLongestStretch = 400;
constexpr float kSpeedPerNotch = 600;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end.
float Stretch(float pull) {
    // Follows at half the pull at first and nears 400 without reaching it: a pull of 800 gives
    // 200.
    return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch);
}

/// The pull that gives that stretch.
float Pull(float stretch) {
    // Undoes `Stretch`, so 200 gives 800 again. The floor of 1 keeps the result finite when the
    // stretch comes to the limit.
    return stretch * 2 * kLongestStretch / std::max(kLongestStretch - std::abs(stretch), 1.0F);
}

}  // namespace

float ScrollView::ScrollPosition() const {
    const float share = InverseLerp(0, Range(), Offset());
    return axis == kVertical ? 1 - share : share;
}

void ScrollView::SetScrollPosition(float position) {
    // The range depends on the content's size, so the layout has to be up to date before the
    // position is turned into an offset.
    Layout::RebuildNow(content->Object());
    Stop();
    SetOffset(Range() * Clamp01(axis == kVertical ? 1 - position : position));
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    // A touch stops the coasting, but the motion stays as it is, so content past its end still
    // springs back.
    velocity_ = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    motion_ = Motion::Dragged;
    lastOffset_ = Offset();
    const float overshoot = Overshoot(lastOffset_);
    const PointerEvent before{.position = event.position - event.delta};
    // The grip is taken from where the pointer was before this event, so that its first movement
    // is not lost. An overshoot is turned back into its pull, or content caught while stretched
    // would jump.
    grip_ = lastOffset_ - overshoot + Pull(overshoot) - PointerOffset(before);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (motion_ != Motion::Dragged) return;
    const float wanted = grip_ + PointerOffset(event);
    const float pull = Overshoot(wanted);
    // In a range of 1000, a wanted offset of 1800 is a pull of 800, and the content goes to 1200.
    SetOffset(wanted - pull + Stretch(pull));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    motion_ = Motion::Coasting;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (motion_ == Motion::Dragged) return;
    // Equal signs mean that the wheel turns against the motion, since its speed is subtracted
    // below. The old speed is dropped so that the content turns round at once; notches in the same
    // direction add up.
    if (velocity_ * event.wheel > 0) velocity_ = 0;
    velocity_ -= event.wheel * kSpeedPerNotch;
    motion_ = Motion::Coasting;
}

void ScrollView::OnLateUpdate() {
    if (!content || Time::RealDelta() <= 0) return;
    switch (motion_) {
        // Clamped in each frame, since the content may shrink or the window grow while at rest.
        case Motion::Resting: return SetOffset(Clamp(Offset(), 0, Range()));
        case Motion::Dragged: return TrackVelocity(Time::RealDelta());
        case Motion::Coasting: return Coast(Time::RealDelta());
    }
}

void ScrollView::TrackVelocity(float seconds) {
    const float latest = (Offset() - std::exchange(lastOffset_, Offset())) / seconds;
    // A running average that does not depend on the frame rate: after 0.05 seconds about 37% of
    // the old speed is left. Holding still before letting go thus takes the speed away.
    velocity_ = Lerp(latest, velocity_, Decay(kVelocityTracking, seconds));
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + velocity_ * seconds;
    const float overshoot = Overshoot(offset);
    velocity_ *= Decay(overshoot == 0 ? kFriction : kBrakingPastEnd, seconds);
    // Takes back a share of the overshoot, about 18% in each frame at 60 frames a second, while
    // the stronger braking above ends the flight past the end.
    SetOffset(offset - overshoot * (1 - Decay(kSpringRate, seconds)));
    if (std::abs(velocity_) < kRestingSpeed && std::abs(overshoot) < kRestingOvershoot) Stop();
}

void ScrollView::Stop() {
    motion_ = Motion::Resting;
    velocity_ = 0;
}

float ScrollView::Offset() const {
    const Rect window = GetRect().LocalRect();
    const Vec2 position = content->Object().LocalPosition();
    if (axis == kVertical) return position.y + content->LocalRect().max.y - window.max.y;
    return window.min.x - position.x - content->LocalRect().min.x;
}

void ScrollView::SetOffset(float offset) {
    constexpr float kRoundingNoise = 0.01F;
    Vec2 step{};
    step[axis] = (offset - Offset()) * Direction();
    // Tiny steps are skipped, or rounding could keep nudging content that rests.
    if (std::abs(step[axis]) > kRoundingNoise) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

float ScrollView::Range() const {
    return std::max(content->Size()[axis] - GetRect().Size()[axis], 0.0F);
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
    return GetRect().ScreenToLocal(event.position).value_or(Vec2())[axis] * Direction();
}
