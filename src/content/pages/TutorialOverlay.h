#pragma once

#include "engine/core/Geometry.h"

class SceneObject;

/// Adds the tutorials' page to a canvas. Add it above all that a tutorial points at and below every popup, so that a
/// popup which opens between two steps can still be closed.
/// A script puts the line of advice at a share of the page's height from the middle; it lies `lineLift` above that,
/// measured from `lineAnchor` (a point of the page, as `Align::kCenter`), to keep clear of what the scene has there.
void AddTutorialOverlay(SceneObject& canvas, Vec2 lineAnchor, float lineLift);

/// What the tapping finger and a round hole `hole` across cover around the point that they show, in canvas units, as
/// the hand bobs.
Rect PointingExtent(float hole);
