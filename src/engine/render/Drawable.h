#pragma once

#include "engine/scene/Component.h"

class RenderQueue;

/// A component that shows something in the 3D scene while it is active and enabled.
/// Whoever overrides `OnCreate` must call this one.
class Drawable : public Component {
public:
    /// Called only in frames that are drawn, so nothing that the game reads may change here.
    virtual void Draw(RenderQueue& queue) = 0;

protected:
    void OnCreate() override;
};
