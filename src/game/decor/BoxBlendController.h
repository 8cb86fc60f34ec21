#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BoxCollider;
class MeshRenderer;

/// Tells every mesh at and below its object where a box lies, so that their material can look different inside it.
class BoxBlendController : public Component {
public:
    static constexpr const char* BOX_CENTER = "_BoxCenter";
    static constexpr const char* BOX_SIZE = "_BoxSize";
    static constexpr const char* EDGE_SMOOTH = "_EdgeSmooth";

    Ref<BoxCollider> boxCollider;  ///< This object's own when unset.
    float edgeSmoothness = 0.3F;   ///< World units on either side of the box's faces over which the blend fades.

    /// The box's centre in the world.
    static Vec3 WorldCenter(const BoxCollider& box);
    /// Its size, scaled as its object is in the world.
    static Vec3 WorldSize(const BoxCollider& box);

private:
    void OnEnable() override;
    void OnUpdate() override { UpdateShaders(); }

    void UpdateShaders();

    std::vector<Ref<MeshRenderer>> targetRenderers;
};
