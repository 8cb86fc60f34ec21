/*
 * On enabling and on each update, works out where the box lies in the world and writes that and
 * the edge width to the renderers in its subtree. The list of renderers is kept from one update to
 * the next.
 */
#include "game/decor/BoxBlendController.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

Vec3 BoxBlendController::WorldCenter(const BoxCollider& box) {
    return box.Object().LocalToWorld(box.Center());
}

Vec3 BoxBlendController::WorldSize(const BoxCollider& box) {
    return box.Size() * box.Object().WorldScale();
}

void BoxBlendController::OnEnable() {
    // Emptied so that UpdateShaders searches again: it keeps a list that has entries, and would
    // miss meshes added since.
    targetRenderers.clear();
    UpdateShaders();
}

void BoxBlendController::UpdateShaders() {
    if (!boxCollider) boxCollider = Get<BoxCollider>();
    if (targetRenderers.empty()) targetRenderers = Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!boxCollider) return;
    const Vec4 center(WorldCenter(*boxCollider), 0);
    const Vec4 size(WorldSize(*boxCollider), 0);
    for (const auto renderer : targetRenderers) {
        if (!renderer) continue;  // A mesh below it may have been destroyed.
        renderer->properties.SetVector(BOX_CENTER, center);
        renderer->properties.SetVector(BOX_SIZE, size);
        renderer->properties.SetFloat(EDGE_SMOOTH, edgeSmoothness);
    }
}
