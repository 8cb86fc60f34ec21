#pragma once

#include "engine/render/RibbonRenderer.h"

/// A strip through given points, such as a beam.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  ///< Otherwise the positions move with the object.

private:
    void Trace() override;
};
