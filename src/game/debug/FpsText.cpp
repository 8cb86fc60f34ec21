/*
 * Sums up the rate of each frame until the interval runs out, then publishes the mean for `OnGui`
 * to draw and starts over.
 */
#include "game/debug/FpsText.h"

#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/render/ImmediateGui.h"

void FpsText::OnStart() {
    timeRemaining = updateInterval;
    lastSample = Time::PreciseRealNow();
}

void FpsText::OnUpdate() {
    const auto elapsed = static_cast<float>(Time::PreciseRealNow() - std::exchange(lastSample, Time::PreciseRealNow()));
    if (elapsed <= 0) return;  // A frame of no length has no rate.
    ++frames;
    // This averages rates, not time: frames of 0.01 and 0.04 seconds add 100 and 25, giving 62.5,
    // while two frames in 0.05 seconds would be 40.
    accumulated += 1 / elapsed;
    timeRemaining -= elapsed;
    if (timeRemaining > 0) return;

    // `frames` is at least 1 here, as this frame was counted above.
    curFps = std::exchange(accumulated, 0) / static_cast<float>(std::exchange(frames, 0));
    timeRemaining = updateInterval;
}

void FpsText::OnGui(ImmediateGui& gui) {
    constexpr GuiStyle kStyle{
        .fontSize = 50, .color = Hex(0xFF0000), .bold = true, .align = GuiStyle::Align::UpperRight};
    gui.Label({Screen::Size().x - 60, Screen::Size().y - 120, 50, 20}, ToFixedText(curFps, 0), kStyle);
}
