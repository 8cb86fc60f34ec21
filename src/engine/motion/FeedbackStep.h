#pragma once

#include <functional>

#include "engine/core/Ref.h"

class SceneObject;

/// One thing that a `FeedbackPlayer` does to one object. Any of its functions may be empty.
struct FeedbackStep {
    Ref<SceneObject> target;  ///< The step is skipped once this is gone.
    float seconds = 0;
    std::function<void(SceneObject&)> begin;
    std::function<void(SceneObject&, float progress)> show;
    std::function<void(SceneObject&)> undo;
    bool passing = false;  ///< Undone whenever the player stops, rather than only when it is reset.
};
