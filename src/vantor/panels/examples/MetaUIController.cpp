/*
 * Opens the menu at start and the loading panel on request, through the shared panel manager.
 * `OpenLoading` needs `OnStart` to have run, since that stores the manager.
 */
#include "vantor/panels/examples/MetaUIController.h"

#include "vantor/panels/examples/ExamplePanels.h"

namespace Vantor::UI {

void MetaUIController::OnEnable() {
    UIPanelManager::Instance().onShow.Add(this, &MetaUIController::OnShow);
}

void MetaUIController::OnDisable() {
    // The manager may be gone before this component, so it is asked for only while it exists.
    if (UIPanelManager::IsInitialized()) UIPanelManager::Instance().onShow.Remove(this, &MetaUIController::OnShow);
}

void MetaUIController::OnStart() {
    uiManager = UIPanelManager::Instance();
    uiManager->ShowView<View_MetaPanel>(Layer::bottom);
}

void MetaUIController::OpenLoading(Listener<> callback) {
    const auto panel = uiManager->ShowView<View_LoadingPanel>(Layer::bottom);
    currentPanel = panel;
    // The panel is null when its template is not found, and the callback is then dropped.
    if (panel) panel->FinishLoading.Add(std::move(callback));
}

void MetaUIController::ClearMetaUI() {
    // Calls `Hide` directly, so `onHide` is not emitted for these panels.
    for (const auto panel : UI::LayerNode(Layer::bottom).GetAllInChildren<UIPanel>()) panel->Hide();
}

}  // namespace Vantor::UI
