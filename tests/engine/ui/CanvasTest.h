/*
 * Gives UI tests a canvas twice as large as the screen in each direction and a simulated finger.
 * Boxes are laid out in canvas units and the pointer moves in screen pixels, so a box 100 wide
 * covers 50 pixels.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "support/EngineTest.h"

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Distance(Vec2(arg), Vec2(x, y)) < 0.1F;
}

/// A 1080 by 1920 canvas on a screen of half that size, and a finger to work it with.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Screen::SetSize({540, 960});
        canvas = &SceneObject::Create("Canvas");
        canvas->Add<Canvas>();
        canvas->Add<UiRaycaster>();
    }
    // The screen size is static and would otherwise carry over into later tests.
    ~CanvasTest() override { Screen::SetSize(Screen::kDefaultSize); }

    /// A child whose centre lies at `offset` from its parent's.
    static SceneObject& Box(SceneObject& parent, Vec2 size, Vec2 offset = {}) {
        SceneObject& box = parent.AddChild("Box");
        box.Add<UiRect>().Place(Align::kCenter, offset, size);
        return box;
    }
    static UiRect& RectOf(const SceneObject& object) { return *object.Get<UiRect>(); }
    static Vec2 Middle(const SceneObject& object) { return RectOf(object).ScreenRect().Center(); }

    void Press(Vec2 pixel) {
        Service<Input>().PressPointer(pixel);
        // Input is set first and then stepped, so the press is handled before the caller goes on.
        Step();
    }
    void MoveTo(Vec2 pixel, int frames = 1) {
        const Vec2 from = Service<Input>().PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            // Two frames from 0 to 100 stop at 50 and 100; the last one lands on the target.
            Service<Input>().MovePointer(Lerp(from, pixel, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
    }
    void Release() {
        Service<Input>().ReleasePointer();
        Step();
    }
    void Tap(Vec2 pixel) {
        Press(pixel);
        Release();
    }

    // In pixels, half of 540 by 960.
    static constexpr Vec2 kScreenMiddle{270, 480};
    SceneObject* canvas = nullptr;
};
