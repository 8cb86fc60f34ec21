#pragma once

#include "engine/scene/Component.h"

class ImmediateGui;

/// A component that draws in immediate mode, over everything else. Whoever overrides `OnCreate` must call this one.
class GuiComponent : public Component {
public:
    /// Once a frame from `OnStart` on, whether or not the frame is drawn.
    virtual void OnGui(ImmediateGui& gui) = 0;

protected:
    void OnCreate() override;
};
