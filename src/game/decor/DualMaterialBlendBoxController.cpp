/*
 * Writes the box's centre, size, rotation, edge width and inversion to the mesh's properties on
 * each update. Initialize first has to find both the box and the renderer; until it has,
 * UpdateShader does nothing, and setting a box or material tries again.
 */
#include "game/decor/DualMaterialBlendBoxController.h"

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/decor/BoxBlendController.h"

namespace {

constexpr float kSoftestEdge = 2;

}  // namespace

void DualMaterialBlendBoxController::SetEdgeSmoothness(float smoothness) {
    // Out of range values are pulled to the nearest end: 3 becomes 2 and -1 becomes 0. Before
    // Initialize has succeeded the value is just stored, and goes out with the first write.
    edgeSmoothness = Clamp(smoothness, 0, kSoftestEdge);
    UpdateShader();
}

void DualMaterialBlendBoxController::SetInvertBox(bool invert) {
    invertBox = invert;
    UpdateShader();
}

void DualMaterialBlendBoxController::SetBoxCollider(Ref<BoxCollider> box) {
    // After initialization the call below returns at once, and the new box shows from the next
    // update, which reads this field afresh.
    targetBoxCollider = box;
    Initialize();
}

void DualMaterialBlendBoxController::SetMaterial(MaterialPtr material) {
    targetMaterial = std::move(material);
    Initialize();
}

void DualMaterialBlendBoxController::Initialize() {
    if (isInitialized) return;
    if (!targetBoxCollider) targetBoxCollider = Get<BoxCollider>();
    if (!targetBoxCollider) {
        Log::Warning("DualMaterialBlendBoxController: 未找到Box Collider！请在 {} 上添加Box Collider或手动指定。",
                     Object().Name());
        return;
    }
    targetRenderer = Get<MeshRenderer>();
    if (!targetRenderer) {
        Log::Warning("DualMaterialBlendBoxController: 未找到Renderer！请在 {} 上添加Renderer。", Object().Name());
        return;
    }
    if (!targetMaterial) targetMaterial = targetRenderer->sharedMaterial;
    // Reached with both references found, so a failed attempt leaves the flag down and can be
    // repeated.
    isInitialized = true;
    UpdateShader();
}

void DualMaterialBlendBoxController::UpdateShader() const {
    if (!targetRenderer || !targetBoxCollider) return;
    PropertyBlock& properties = targetRenderer->properties;
    properties.SetVector(BOX_CENTER_PROP, Vec4(BoxBlendController::WorldCenter(*targetBoxCollider), 0));
    properties.SetVector(BOX_SIZE_PROP, Vec4(BoxBlendController::WorldSize(*targetBoxCollider), 0));
    properties.SetVector(BOX_ROTATION_PROP, Vec4(ToEuler(targetBoxCollider->Object().Rotation()), 0));
    properties.SetFloat(EDGE_SMOOTH_PROP, edgeSmoothness);
    properties.SetFloat(INVERT_BOX_PROP, invertBox ? 1 : 0);
}
