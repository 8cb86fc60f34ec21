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
    /// One list for every strip, which each fills in turn as it is drawn, so that it grows only past the longest strip
    /// so far: a trail of a shot that has just come out of its pool takes no memory of its own to be drawn.
    static inline std::vector<RibbonPoint> points_;
};
