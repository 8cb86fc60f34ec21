#pragma once

#include "engine/ui/Graphic.h"

class Canvas;

/// Paints every enabled canvas, back to front.
void PaintCanvases(DrawList& list);

/// The state in which an object's graphics are painted; none when no canvas shows it.
std::optional<PaintState> PaintStateOf(const SceneObject& object);
bool Shows(const Graphic& graphic, const PaintState& state);
/// The screen pixels that a canvas's visible graphics cover; empty when none shows.
Rect PaintedBounds(const Canvas& canvas);
