#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class UiRect;

namespace Vantor::inline Common {

/// Scrolls a tiled background up and to the right, jumping back a tile at a time so that it never runs out.
class BackgroundUIMove : public Component {
public:
    static constexpr float kTileSize = 512;

    Ref<UiRect> _rectTransform;  ///< This object's own when unset.
    float xSpeed = 20;           ///< Canvas units a second.
    float ySpeed = 40;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 offset;
};

}  // namespace Vantor::inline Common
