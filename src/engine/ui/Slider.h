#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// A value from 0 to 1, shown from the left or from the bottom. It is a progress bar until it is made interactable.
class Slider : public UiElement, public PressHandler, public DragHandler {
public:
    Axis axis = kHorizontal;
    Ref<UiRect> fill;    ///< Stretched over that share of its parent, unless its image has a fill of its own.
    Ref<UiRect> handle;  ///< Anchored at that share of its parent.
    bool interactable = false;
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);

    bool WantsPointer() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }

private:
    void Show() const;
    void Anchor(UiRect& part, float from) const;

    float value_ = 0;
};
