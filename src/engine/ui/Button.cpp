/*
 * Turns pointer events into a press animation and a click signal. The handlers only switch `look_`
 * and stamp its start through `Show`; `Depth` works out the depth from the time since, and
 * `Affect` applies it while painting, so the animation needs no step of its own per frame.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Guard.h"

namespace {

constexpr float kSinkSeconds = 0.05F;
constexpr float kReboundSeconds = 0.25F;
constexpr float kFullSquashSize = 400;  ///< In canvas units.

}  // namespace

void Button::Affect(PaintState& state) const {
    if (transition == ButtonTransition::None) return;
    if (!interactable) state.tint = state.tint * disabledTint;
    const float depth = Depth();
    if (depth == 0) return;

    const Rect area = GetRect().LocalRect();
    // At least 1: a button 800 units wide gets 2, so a squash of 0.07 takes 0.035 of its size.
    const float largeness = std::max({area.Size().x, area.Size().y, kFullSquashSize}) / kFullSquashSize;
    const float loss = depth * squash / largeness;
    // The shift by `loss` of the centre makes up for the scaling about the origin, so the centre
    // stays put.
    state.placement.matrix *= Compose({area.Center() * loss, 0}, Quat(), Vec3(1 - loss));
    state.tint = state.tint * Lerp(kWhite, pressedTint, depth);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    held_ = interactable;
    if (held_) Show(Look::Sinking);
}

void Button::OnPointerUp(const PointerEvent& event) {
    held_ = false;
    // Rebounds only if still sinking; a pointer that had already left does not start the rebound
    // again.
    OnPointerExit(event);
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    if (held_) Show(Look::Sinking);
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    if (look_ == Look::Sinking) Show(Look::Rebounding);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) EmitGuarded(&Object(), onClick);
}

void Button::OnDisable() {
    held_ = false;
    Show(Look::Resting);
}

void Button::Show(Look look) {
    look_ = look;
    lookSince_ = Time::PreciseRealNow();
}

float Button::Depth() const {
    const auto seconds = static_cast<float>(Time::PreciseRealNow() - lookSince_);
    if (look_ == Look::Resting) return 0;
    if (look_ == Look::Sinking) return Lerp(0.5F, 1, seconds / kSinkSeconds);
    const float progress = Clamp01(seconds / kReboundSeconds);
    // Crosses 0 at a third of the time, swings to -1/3 at two thirds, and ends at 0, where it
    // stays.
    return (1 - progress) * std::cos(progress * 1.5F * kPi);
}
