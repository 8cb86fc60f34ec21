/*
 * Casts a ray from the main camera through a screen point, against the default layer alone.
 */
#include "game/board/BoardRay.h"

#include "engine/render/Camera.h"
#include "game/data/TagLayer.h"

std::optional<RayHit> CastAtBoard(Vec2 screenPoint, float reach) {
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint), reach,
                            LayerMask::Of({TagLayer::layer_Default()}));
}
