#pragma once

#include "engine/scene/SceneObject.h"

/// Adds copies of `cell` to `list` until it has at least `count` children.
inline void FillWithCopies(SceneObject& list, const SceneObject& cell, int count) {
    while (list.ChildCount() < count) Copy(cell, list);
}
