/*
 * Keeps the list of panels that the lookups by class search, in the order they were registered.
 * Panels enter it at creation or through `Spawn`, and leave through `Discard`.
 */
#include "vantor/panels/UIPanelManager.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/SafeAreaFitter.h"

namespace Vantor::UI {

void UIPanelManager::OnCreate() {
    SingletonComponent::OnCreate();
    UIPanels = Object().GetAllInChildren<UIPanel>();
}

void UIPanelManager::ClearGameLayerView() {
    // Walks a copy, because `Discard` erases from `UIPanels` and would invalidate iterators into
    // it.
    const auto panels = UIPanels;
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
        if (*panel && (*panel)->Object().Parent() == UI::LayerNode(Layer::game)) Discard((*panel)->Object());
    }
    UI::RefreshCanvasRenderMode();
}

Ref<UIPanel> UIPanelManager::Spawn(const std::string& address, Layer layer) {
    const auto* source = Service<AssetCatalogue>().Get<Template>(address);
    if (!source) {
        Log::Error("找不到对应的资源 {}， 请检测Addressable", address);
        return {};
    }
    SceneObject& object = Instantiate(*source, UI::LayerNode(layer));
    object.Add<SafeAreaFitter>();
    return UIPanels.emplace_back(*object.Get<UIPanel>());
}

void UIPanelManager::Discard(SceneObject& object) {
    // Drops panels nested inside the object as well, along with empty references, before the
    // object is destroyed, so that no lookup returns one of them.
    std::erase_if(UIPanels, [&](Ref<UIPanel> panel) { return !panel || panel->Object().IsWithin(object); });
    object.Destroy();
}

}  // namespace Vantor::UI
