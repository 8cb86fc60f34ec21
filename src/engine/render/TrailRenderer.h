#pragma once

#include "engine/render/RibbonRenderer.h"

/// A strip along the way that its object has just come. It starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    float duration = 0.2F;  ///< Seconds of game time from start to end.

    TrailRenderer() {
        endWidth = 0;
        endColor = kWhite.WithAlpha(0);
    }

    void Clear() { marks_.clear(); }
    int PointCount() const { return static_cast<int>(marks_.size()); }

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void OnLateUpdate() override;
    void Trace() override;

    std::vector<Mark> marks_;  ///< Oldest first.
};
