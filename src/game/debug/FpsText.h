#pragma once

#include "engine/render/GuiComponent.h"

/// Shows the mean of the frames' rates over about a second, near the lower right corner.
class FpsText : public GuiComponent {
public:
    float updateInterval = 1;  ///< Seconds.

    float Fps() const { return curFps; }
    void OnGui(ImmediateGui& gui) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    float accumulated = 0;
    int frames = 0;
    float timeRemaining = 0;
    float curFps = 60;
    double lastSample = 0;
};
