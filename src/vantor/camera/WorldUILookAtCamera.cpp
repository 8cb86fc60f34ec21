/*
 * Hands the widget to UILookCameraManager, which does the turning from then on, so this component
 * has to run only once.
 */
#include "vantor/camera/WorldUILookAtCamera.h"

#include "vantor/camera/UILookCameraManager.h"
#include "vantor/tools/ObjectTools.h"

namespace Vantor::inline Common {

void WorldUILookAtCamera::OnStart() {
    if (isLookAtCamera) UILookCameraManager::Instance().AddUIToList(Object());
    Tools::ChangeLayer(Object(), Layers::Get("UI_3D"));
    Destroy();
}

}  // namespace Vantor::inline Common
