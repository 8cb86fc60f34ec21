#include "game/decor/BoxBlendController.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

void BoxBlendController::Describe(const BoxCollider& box, float edgeSmoothness, PropertyBlock& properties) {
    properties.SetVector(BOX_CENTER, Vec4(box.Object().LocalToWorld(box.Center()), 0));
    properties.SetVector(BOX_SIZE, Vec4(box.Size() * box.Object().WorldScale(), 0));
    properties.SetFloat(EDGE_SMOOTH, edgeSmoothness);
}

void BoxBlendController::OnEnable() {
    targetRenderers.clear();
    UpdateShaders();
}

void BoxBlendController::UpdateShaders() {
    if (!boxCollider) boxCollider = Get<BoxCollider>();
    if (targetRenderers.empty()) targetRenderers = Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!boxCollider) return;
    for (const auto renderer : targetRenderers) {
        if (renderer) Describe(*boxCollider, edgeSmoothness, renderer->properties);
    }
}
