#pragma once

#include <vector>

#include "vantor/common/SingletonComponent.h"

class Camera;

namespace Vantor::inline Common {

/// Keeps widgets that stand in the world turned as the camera is.
class UILookCameraManager : public SingletonComponent<UILookCameraManager> {
public:
    void AddUIToList(SceneObject& uiTrans);

private:
    void OnLateUpdate() override;

    Ref<Camera> mainCamera;
    std::vector<Ref<SceneObject>> uiTransList;
};

}  // namespace Vantor::inline Common
