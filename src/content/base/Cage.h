#pragma once

#include "engine/core/Math.h"

class SceneObject;

/// The pen for arrested leaders, with the middle of its floor at `place`.
SceneObject& AddCage(SceneObject& parent, Vec3 place);
/// One of them, under his name and avatar.
void BuildPrisoner(SceneObject& root);
