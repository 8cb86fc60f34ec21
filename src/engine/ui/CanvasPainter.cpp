/*
 * Paints the canvases by walking each one's object tree with a `PaintState` of placement, tint and
 * clip. The state starts at the canvas and is derived anew for each child, so an element affects
 * its own object and all below it. `PaintStateOf` reaches the same state for a single object by
 * climbing to its canvas first. `PaintedBounds` walks the tree without drawing, and the canvas
 * stack uses it to work out lifts before anything is painted.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/text/GlyphSprite.h"

namespace {

// Takes the state by value, so what the elements change here does not leak to the parent or to
// siblings.
PaintState AffectedBy(const SceneObject& object, PaintState state) {
    object.ForEach<UiElement>([&](const UiElement& element) {
        if (element.Enabled()) element.Affect(state);
    });
    return state;
}

PaintState StateOfChild(const SceneObject& child, const PaintState& parent) {
    return AffectedBy(child, {parent.placement.OfChild(child), parent.tint, parent.clip});
}

std::optional<PaintState> StateOfCanvas(const Canvas& canvas) {
    const std::optional<CanvasPlacement> placement = canvas.GetPlacement();
    if (!placement || !canvas.Enabled()) return std::nullopt;
    return AffectedBy(canvas.Object(), {*placement, kWhite, {{}, Screen::Size()}});
}

void PaintGraphic(DrawList& list, Graphic& graphic, const PaintState& state) {
    // Without a camera the matrix already leads to screen pixels; with one it leads to the world.
    list.SetTransform(state.placement.matrix, state.placement.camera ? DrawSpace::World : DrawSpace::Screen);
    list.PushClip(state.clip);
    graphic.Paint(list, state.tint);
    list.PopClip();
}

void PaintTree(DrawList& list, const SceneObject& object, const PaintState& state) {
    if (state.tint.a <= 0) return;
    object.ForEach<Graphic>([&](Graphic& graphic) {
        if (graphic.Enabled() && Shows(graphic, state)) PaintGraphic(list, graphic, state);
    });
    for (const SceneObject& child : object.Children()) {
        // A nested canvas is left out because the canvas stack lists it by itself once enabled; it
        // would be painted twice.
        if (child.IsActive() && !child.Get<Canvas>()) PaintTree(list, child, StateOfChild(child, state));
    }
}

/// In the canvas's own units: a canvas lies flat, so the box round its parts is seen as the box round their boxes.
void GrowByTree(Rect& bounds, const SceneObject& object, const PaintState& state) {
    if (state.tint.a <= 0) return;
    object.ForEach<Graphic>([&](const Graphic& graphic) {
        if (!graphic.Enabled() || graphic.color.a * state.tint.a <= 0) return;
        bounds = bounds.Union(state.placement.ScreenBounds(graphic.PaintedArea()));
    });
    for (const SceneObject& child : object.Children()) {
        if (child.IsActive() && !child.Get<Canvas>()) GrowByTree(bounds, child, StateOfChild(child, state));
    }
}

}  // namespace

void PaintCanvases(DrawList& list) {
    PrepareNextGlyph();
    // Comes before the painting, as `GetPlacement` reads the lifts that this eases.
    Service<CanvasStack>().KeepClear();
    for (const Canvas* canvas : Service<CanvasStack>().BackToFront()) {
        if (const auto state = StateOfCanvas(*canvas)) PaintTree(list, canvas->Object(), *state);
    }
}

std::optional<PaintState> PaintStateOf(const SceneObject& object) {
    // The climb ends at the nearest canvas, so a nested canvas takes nothing from the objects
    // above it. Without a canvas it runs out of parents and gives none.
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return StateOfCanvas(*canvas);
    const std::optional<PaintState> parent = object.Parent() ? PaintStateOf(*object.Parent()) : std::nullopt;
    return parent ? std::optional(StateOfChild(object, *parent)) : std::nullopt;
}

Rect PaintedBounds(const Canvas& canvas) {
    const std::optional<CanvasPlacement> placement = canvas.GetPlacement();
    if (!placement || !canvas.Enabled()) return {};
    Rect local{};
    // The identity placement has no camera, so the boxes add up in canvas units and only the final
    // box is projected. The clip can stay blank: `GrowByTree` does not read it, so graphics that
    // are clipped away count too.
    GrowByTree(local, canvas.Object(), AffectedBy(canvas.Object(), {CanvasPlacement{}, kWhite, {}}));
    return local.IsEmpty() ? local : placement->ScreenBounds(local);
}

bool Shows(const Graphic& graphic, const PaintState& state) {
    if (graphic.color.a * state.tint.a <= 0) return false;
    return state.placement.ScreenBounds(graphic.PaintedArea()).Overlaps(state.clip);
}
