#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

enum class ButtonTransition { None, ColorTint };

/// Makes its rectangle clickable. A press squashes and darkens the picture of the object and all below it; the
/// transform, and so the area that can be hit, stays as it is.
class Button : public UiElement, public PressHandler, public ClickHandler, public EnterHandler {
public:
    Signal<> onClick;
    bool interactable = true;  ///< When false it is greyed, and swallows presses.
    ButtonTransition transition = ButtonTransition::ColorTint;
    Color pressedTint{0.86F, 0.86F, 0.86F, 1};
    Color disabledTint{0.6F, 0.6F, 0.6F, 1};
    float squash = 0.07F;  ///< The share of its size that it loses; large buttons lose less.

    void Affect(PaintState& state) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    enum class Look { Resting, Sinking, Rebounding };

    void Show(Look look);
    /// 0 at rest, 1 pressed, and briefly below 0 on the rebound.
    float Depth() const;

    bool held_ = false;
    Look look_ = Look::Resting;
    double lookSince_ = 0;
};
