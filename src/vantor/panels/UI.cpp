#include "vantor/panels/UI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "vantor/panels/Symbol_UsingUICamera.h"
#include "vantor/panels/UIPanelManager.h"
#include "vantor/tools/CanvasTools.h"
#include "vantor/utility/CanvasAdaptScreen.h"

namespace Vantor::UI {

void UI::Init() {
    nodeUICanvas->SetName("UICanvas(Moxel)").Add<UIPanelManager>();
    uiCanvas = nodeUICanvas->Get<Canvas>();
    uiCamera = uiCanvas->worldCamera;
    AdaptScreen();
    LayerInit();
}

void UI::AdaptScreen() {
    CanvasAdaptScreen::AdaptScreen(*uiCanvas);
}

void UI::LayerInit() {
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
    return Tools::WorldPosConvertToScreenPos(worldPosition);
}

void UI::RefreshCanvasRenderMode() {
    const bool inUse = Symbol_UsingUICamera::IsUsing();
    if (uiCanvas->mode != (inUse ? CanvasMode::Overlay : CanvasMode::ScreenCamera)) return;
    uiCanvas->mode = inUse ? CanvasMode::ScreenCamera : CanvasMode::Overlay;
    uiCanvas->worldCamera = inUse ? uiCamera : nullptr;
    uiCamera->Object().SetActive(inUse);
}

}  // namespace Vantor::UI
