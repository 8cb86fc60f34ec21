#pragma once

class SceneObject;

/// Adds the tutorials' page to a canvas. Add it above all that a tutorial points at and below every popup, so that a
/// popup which opens between two steps can still be closed.
/// The line of advice lies `lineLift` above where a script puts it, to keep clear of what the scene has there.
void AddTutorialOverlay(SceneObject& canvas, float lineLift);
