/*
 * Swaps between two pictures by whether the pointer is held and draws the current one at the
 * pointer. Outside a video build it switches itself off before it hides the system's cursor.
 */
#include "game/debug/MouseController.h"

#include "engine/core/Screen.h"
#include "engine/host/Display.h"
#include "engine/render/ImmediateGui.h"
#include "engine/ui/Input.h"
#include "game/flow/GameConfig.h"

void MouseController::OnStart() {
    SetEnabled(GameConfig::Instance().BuildType == EBuildType::Video);
    if (!Enabled()) return;
    Service<Display>().systemCursorVisible = false;
    cursor = cursor_normal;
}

void MouseController::OnUpdate() {
    cursor = Service<Input>().PointerHeld() ? cursor_click : cursor_normal;
}

void MouseController::OnGui(ImmediateGui& gui) {
    if (!cursor) return;
    const Vec2 pointer = Service<Input>().PointerPosition();
    // The pointer's y counts up from the bottom, the picture's down from the top: at y 200 on a
    // screen 1000 high, an offset of 50 gives 750.
    gui.DrawSprite({pointer.x - offset.x, Screen::Size().y - pointer.y - offset.y, cursorSize.x, cursorSize.y},
                   *cursor);
}
