/*
 * Feeds the given points to the ribbon, each with its share of the way along, counted by index and
 * not by length.
 */
#include "engine/render/LineRenderer.h"

void LineRenderer::Trace() {
    const auto last = static_cast<float>(positions.size()) - 1;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        AddPoint(positions[i], InverseLerp(0, last, static_cast<float>(i)));
    }
}
