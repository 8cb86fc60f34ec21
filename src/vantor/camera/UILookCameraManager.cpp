#include "vantor/camera/UILookCameraManager.h"

#include "engine/render/Camera.h"
#include "vantor/tools/CoreExtensions.h"

namespace Vantor::inline Common {

void UILookCameraManager::AddUIToList(SceneObject& uiTrans) {
    if (IndexOf(uiTransList_, uiTrans) < 0) uiTransList_.emplace_back(uiTrans);
}

void UILookCameraManager::OnLateUpdate() {
    if (!mainCamera_) mainCamera_ = Camera::Main();
    if (!mainCamera_) return;
    const SceneObject& mainCameraTrans = mainCamera_->Object();
    for (auto widget = uiTransList_.rbegin(); widget != uiTransList_.rend(); ++widget) {
        if (*widget && (*widget)->IsActiveInHierarchy())
            (*widget)->SetRotation(LookRotation(mainCameraTrans.Forward()));
    }
}

}  // namespace Vantor::inline Common
