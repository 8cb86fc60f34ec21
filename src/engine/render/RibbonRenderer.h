#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/RenderQueue.h"

/// The look that lines and trails share: a strip that faces the camera and blends from its start to its end.
class RibbonRenderer : public Drawable {
public:
    const Sprite* sprite = nullptr;  ///< Stretched along the whole strip; none gives a flat colour.
    float startWidth = 0.3F;
    float endWidth = 0.3F;
    Color startColor = kWhite;
    Color endColor = kWhite;
    DrawBlend blend = DrawBlend::Alpha;

    void Draw(RenderQueue& queue) final {
        points_.clear();
        Trace();
        queue.AddRibbon(sprite, points_, blend);
    }

protected:
    /// Calls `AddPoint` along the strip.
    virtual void Trace() = 0;

    /// `along` is 0 at the start and 1 at the end.
    void AddPoint(Vec3 position, float along) {
        points_.push_back({position, Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along)});
    }

private:
    std::vector<RibbonPoint> points_;
};
