#pragma once

#include "engine/render/Camera.h"

namespace Vantor::inline Common {

/// Gives the camera on its object the lens of the one on its parent, and removes itself.
class AutoFetchFov : public Component {
private:
    void OnStart() override {
        Get<Camera>()->fieldOfView = Object().Parent()->Get<Camera>()->fieldOfView;
        Destroy();
    }
};

}  // namespace Vantor::inline Common
