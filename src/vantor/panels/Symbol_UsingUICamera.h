#pragma once

#include "engine/scene/Component.h"

namespace Vantor::UI {

/// While any of these is enabled, the root canvas renders through its camera.
class Symbol_UsingUICamera : public Component {
public:
    static bool IsUsing() { return _count > 0; }

private:
    void OnEnable() override { Count(1); }
    void OnDisable() override { Count(-1); }
    static void Count(int change);

    static inline int _count = 0;
};

}  // namespace Vantor::UI
