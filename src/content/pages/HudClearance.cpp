/*
 * Scales the page-unit margins to screen pixels by a blend of the width and height ratios, and
 * cuts the remaining rectangle to the safe area.
 */
#include "content/pages/HudClearance.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "vantor/tools/CanvasTools.h"

float HudClearance::PagePixels() {
    const Vec2 ratio = Screen::Size() / CanvasScaling::kPageSize;
    return Lerp(ratio.x, ratio.y, Vantor::Tools::MatchForScreen());
}

Rect HudClearance::OnScreen() {
    const float unit = PagePixels();
    const Rect clear{Vec2(kSideMargin, kOverTip) * unit, Screen::Size() - Vec2(kSideMargin, kUnderHud) * unit};
    return clear.Intersection(Screen::SafeArea());
}
