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

    Ref<Camera> mainCamera_;
    std::vector<Ref<SceneObject>> uiTransList_;
};

}  // namespace Vantor::inline Common
