#pragma once

#include "engine/scene/Component.h"

namespace Vantor::inline Common {

/// Marks a widget that stands in the world: puts it on its layer, has it turned to the camera, and removes itself.
class WorldUILookAtCamera : public Component {
public:
    bool isLookAtCamera = true;

private:
    void OnStart() override;
};

}  // namespace Vantor::inline Common
