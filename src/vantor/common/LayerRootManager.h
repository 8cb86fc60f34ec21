#pragma once

#include "vantor/common/SingletonComponent.h"

namespace Vantor::inline Common {

/// Makes the roots that objects created during play hang under.
class LayerRootManager : public SingletonComponent<LayerRootManager> {
public:
    Ref<SceneObject> TempLayer;
    Ref<SceneObject> RoleParentTrans;
    Ref<SceneObject> ObjectPoolParentTrans;

protected:
    void OnCreate() override;
};

}  // namespace Vantor::inline Common
