#pragma once

#include "engine/core/Math.h"
#include "engine/render/GuiComponent.h"

class Sprite;

/// A large drawn cursor in place of the system's, so that a recording of a video build shows the presses.
class MouseController : public GuiComponent {
public:
    const Sprite* cursor_normal = nullptr;
    const Sprite* cursor_click = nullptr;
    Vec2 cursorSize{100, 100};  ///< Pixels.
    Vec2 offset{50, 50};        ///< From the picture's top left corner to the pointer.

    const Sprite* Cursor() const { return cursor; }
    void OnGui(ImmediateGui& gui) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    const Sprite* cursor = nullptr;
};
