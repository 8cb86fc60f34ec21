/*
 * Creates TempLayer and hangs the other two roots under it, after the base hook has dealt with the
 * instance.
 */
#include "vantor/common/LayerRootManager.h"

namespace Vantor::inline Common {

void LayerRootManager::OnCreate() {
    SingletonComponent::OnCreate();
    TempLayer = SceneObject::Create("TempLayer");
    RoleParentTrans = TempLayer->AddChild("RoleParentTrans");
    ObjectPoolParentTrans = TempLayer->AddChild("ObjectPoolParentTrans");
}

}  // namespace Vantor::inline Common
