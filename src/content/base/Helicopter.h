#pragma once

#include "engine/core/Math.h"

class Animator;
class SceneObject;

/// The squad's helicopter, idling with its skids at `place`. The trigger "attack" sends it off.
Animator& AddHelicopter(SceneObject& parent, Vec3 place);
