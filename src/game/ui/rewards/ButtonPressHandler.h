#pragma once

#include "engine/core/Listener.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// Repeats an action while its object is held down. A short tap does nothing.
class ButtonPressHandler : public Component, public PressHandler, public EnterHandler {
public:
    float startDelay = 0.2F;   ///< Seconds of game time, like the rate.
    float repeatRate = 0.05F;  ///< Seconds between repeats, above 0.

    void RegisterAction(Listener<> newAction) { action = std::move(newAction); }
    void ForceEndPress() { repetition_.Stop(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { ForceEndPress(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { ForceEndPress(); }

protected:
    void OnDisable() override { ForceEndPress(); }

private:
    Listener<> action;
    RoutineHandle repetition_;
};
