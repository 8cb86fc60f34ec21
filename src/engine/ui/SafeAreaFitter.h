#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/UiElement.h"

/// Keeps a rectangle whose parent covers the screen clear of notches and rounded corners.
class SafeAreaFitter : public UiElement {
protected:
    void OnEnable() override { Fit(); }

private:
    void OnUpdate() override { Fit(); }

    void Fit() {
        const Rect safe{Screen::SafeArea().min / Screen::Size(), Screen::SafeArea().max / Screen::Size()};
        if (std::exchange(fitted_, safe) != safe) GetRect().Stretch({}, safe.min, safe.max);
    }

    Rect fitted_{};  ///< As fractions of the screen.
};
