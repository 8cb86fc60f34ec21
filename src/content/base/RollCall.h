#pragma once

#include "engine/scene/Component.h"

/// Makes the prisoners' name tags take turns, since the cage is narrower than one name is long.
/// It fades the `UiGroup` on its object.
class RollCall : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};
