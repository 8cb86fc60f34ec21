#pragma once

#include "engine/scene/Component.h"

/// Scales the world canvas on `canvas` so that a unit of it is as large as one of a page, from where the camera is.
void FitToPage(SceneObject& canvas);

/// Scales the world canvas on its object so that a unit of it is as large as one of a page, from any distance.
class SteadySize : public Component {
private:
    void OnLateUpdate() override { FitToPage(Object()); }
};
