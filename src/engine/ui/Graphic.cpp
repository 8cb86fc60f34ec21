/*
 * Decides whether a graphic shows, which takes an active object and a paint state.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasPainter.h"

bool Graphic::IsVisible() const {
    const std::optional<PaintState> state = IsActiveAndEnabled() ? PaintStateOf(Object()) : std::nullopt;
    return state && Shows(*this, *state);
}
