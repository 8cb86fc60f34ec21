/*
 * Attaches small self-starting animations to widgets. PopIn runs once; the others loop, and their
 * motion ends where it began so that the repeat does not show.
 */
#include "content/widgets/Flourishes.h"

FeedbackPlayer& PopIn(Holder widget, float delay) {
    SceneObject& object = *widget;
    // The first Scale takes no time and shrinks the widget to nothing, so it stays unseen through
    // the delay. OutBack then overshoots full size before settling.
    return AddFeedback(object).Scale(object, 0, 0, 0).Wait(delay).Scale(object, 0, 1, 0.28F, Ease::OutBack).Autoplay();
}

FeedbackPlayer& Breathe(Holder widget, float amount) {
    return AddFeedback(*widget).Pulse(*widget, amount, 1.1F).Loop().Autoplay();
}

FeedbackPlayer& Bob(Holder widget, float height) {
    constexpr float kHalfSwing = 0.6F;
    const Vec3 top = kUp * height;
    return AddFeedback(*widget)
        .Move(*widget, Vec3(), top, kHalfSwing, Ease::InOutSine)
        .Then()
        .Move(*widget, top, Vec3(), kHalfSwing, Ease::InOutSine)
        .Loop()
        .Autoplay();
}

Image& Sunburst(Holder parent, Spot spot, Color color) {
    constexpr float kSecondsPerTurn = 24;
    Image& rays = Picture(parent, "Rays", "Scene/Rays", spot, color);
    SceneObject& object = rays.Object();
    // A full turn in 24 seconds is 15 degrees a second, and the linear ease keeps that speed even
    // across the loop.
    AddFeedback(object).Turn(object, Vec3(), {0, 0, -360}, kSecondsPerTurn, Ease::Linear).Loop().Autoplay();
    return rays;
}
