/*
 * Queues the sprite as a billboard turned by the object's z angle, or as a decal turned by its
 * negated y angle.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"

void SpriteRenderer::Draw(RenderQueue& queue) {
    const float scaled = size * Object().WorldScale().x;
    const Vec3 angles = ToEuler(Object().Rotation());
    if (facing == Facing::Camera) {
        queue.AddBillboard(sprite, Object().Position(), scaled, angles.z, color, blend);
    } else {
        queue.AddDecal(sprite, Object().Position(), scaled, -angles.y, color, blend);
    }
}
