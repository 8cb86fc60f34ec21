#pragma once

#include <vector>

#include "engine/ui/pointer/PointerHandlers.h"

class Input;

/// Turns each frame's raw pointer into events for the handlers under it.
class PointerRouter {
public:
    void Route(const Input& input);

private:
    void Press();
    void Move();
    void BeginDrag();
    void Release();
    void Enter(Ref<SceneObject> target);

    PointerEvent event_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> clickable_;
    Ref<SceneObject> draggable_;
    bool dragging_ = false;
    std::vector<Ref<SceneObject>> entered_;
};
