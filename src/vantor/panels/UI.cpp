/*
 * Builds the root canvas with one full-size child per layer, maps world positions onto it, and
 * switches it between overlay and camera rendering. `Init` stores the canvas, camera and layer
 * nodes that the other methods rely on.
 */
#include "vantor/panels/UI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPlacement.h"
#include "vantor/panels/Symbol_UsingUICamera.h"
#include "vantor/panels/UIPanelManager.h"
#include "vantor/utility/CanvasAdaptScreen.h"

namespace Vantor::UI {

void UI::Init() {
    nodeUICanvas->SetName("UICanvas(Moxel)").Add<UIPanelManager>();
    uiCanvas = nodeUICanvas->Get<Canvas>();
    // Kept apart from the canvas, because `RefreshCanvasRenderMode` clears the canvas's own
    // reference in overlay mode and needs this one to restore it.
    uiCamera = uiCanvas->worldCamera;
    AdaptScreen();
    LayerInit();
}

void UI::AdaptScreen() {
    CanvasAdaptScreen::AdaptScreen(*uiCanvas);
}

void UI::LayerInit() {
    // The enum values double as array indexes, so they must stay consecutive from 0.
    for (std::size_t i = 0; i < LayerDic.size(); ++i) LayerDic[i] = CreateNewLayerNode(static_cast<Layer>(i));
}

SceneObject& UI::CreateNewLayerNode(Layer layer) {
    SceneObject& node = nodeUICanvas->AddChild(ToText(layer));
    node.Add<UiRect>().SetPivot(Align::kCenter).Stretch();
    return node;
}

void UI::AddToLayer(Layer layer, SceneObject& object, std::optional<int> index) {
    object.SetParent(LayerNode(layer));
    if (index) object.SetSiblingIndex(*index);
}

Vec3 UI::WorldPosConvertToScreenPos(Vec3 worldPosition) {
    const Vec2 pixel = Camera::Main()->WorldToScreenPoint(worldPosition);
    // A screen canvas holds each pixel at its own position, paired with a camera or not; one in the world is seen
    // through the UI camera.
    const SceneObject& root = uiCanvas->Object();
    const Camera* viewer = uiCanvas->IsInWorld() ? uiCamera.Get() : nullptr;
    const auto onCanvas = CanvasPlacement{root.WorldMatrix(), viewer}.ScreenToLocal(pixel);
    // When the pixel has no point on the canvas, the pixel itself is returned at the canvas's
    // depth.
    return onCanvas ? Vec3(root.WorldMatrix() * Vec4(*onCanvas, 0, 1)) : Vec3(pixel, root.Position().z);
}

void UI::RefreshCanvasRenderMode() {
    const bool inUse = Symbol_UsingUICamera::IsUsing();
    // Returns when the wanted mode is already set, and also when the canvas is in neither of the
    // two modes, so one in the world is left alone.
    if (uiCanvas->mode != (inUse ? CanvasMode::Overlay : CanvasMode::ScreenCamera)) return;
    uiCanvas->mode = inUse ? CanvasMode::ScreenCamera : CanvasMode::Overlay;
    uiCanvas->worldCamera = inUse ? uiCamera : nullptr;
    uiCamera->Object().SetActive(inUse);
}

}  // namespace Vantor::UI
