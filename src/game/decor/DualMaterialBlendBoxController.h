#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class BoxCollider;
class MeshRenderer;

/// Tells its object's own mesh where a box lies and how it is turned, for a material with a look on each side of it.
class DualMaterialBlendBoxController : public Component {
public:
    static constexpr const char* BOX_CENTER_PROP = "_BoxCenter";
    static constexpr const char* BOX_SIZE_PROP = "_BoxSize";
    static constexpr const char* BOX_ROTATION_PROP = "_BoxRotation";
    static constexpr const char* EDGE_SMOOTH_PROP = "_EdgeSmooth";
    static constexpr const char* INVERT_BOX_PROP = "_InvertBox";

    Ref<BoxCollider> targetBoxCollider;  ///< This object's own when unset.
    MaterialPtr targetMaterial;          ///< The mesh's when unset.
    float edgeSmoothness = 0.5F;         ///< World units on either side of the box's faces, 0 to 2.
    bool invertBox = false;

    /// From 0 to 2.
    void SetEdgeSmoothness(float smoothness);
    void SetInvertBox(bool invert);
    void SetBoxCollider(Ref<BoxCollider> box);
    void SetMaterial(MaterialPtr material);

private:
    void OnStart() override { Initialize(); }
    void OnUpdate() override { UpdateShader(); }

    void Initialize();
    void UpdateShader() const;

    Ref<MeshRenderer> targetRenderer;
    bool isInitialized = false;
};
