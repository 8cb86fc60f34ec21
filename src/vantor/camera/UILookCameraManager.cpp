/*
 * Each late update gives the active widgets in the list the main camera's forward direction, not a
 * direction towards its position, so they all stay parallel to the view.
 */
#include "vantor/camera/UILookCameraManager.h"

#include "engine/render/Camera.h"
#include "vantor/tools/CoreExtensions.h"

namespace Vantor::inline Common {

void UILookCameraManager::AddUIToList(SceneObject& uiTrans) {
    if (IndexOf(uiTransList, uiTrans) < 0) uiTransList.emplace_back(uiTrans);
}

void UILookCameraManager::OnLateUpdate() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    const SceneObject& mainCameraTrans = mainCamera->Object();
    for (auto widget = uiTransList.rbegin(); widget != uiTransList.rend(); ++widget) {
        // Entries are not taken out of the list, so empty references have to be passed over here.
        if (*widget && (*widget)->IsActiveInHierarchy())
            (*widget)->SetRotation(LookRotation(mainCameraTrans.Forward()));
    }
}

}  // namespace Vantor::inline Common
