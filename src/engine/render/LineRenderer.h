#pragma once

#include "engine/render/RibbonRenderer.h"

/// A strip through given points, such as a beam.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> positions;  ///< In world space.

private:
    void Trace() override;
};
