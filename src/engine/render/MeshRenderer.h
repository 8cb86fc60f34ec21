#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"

/// Shows a mesh at its object's place.
class MeshRenderer final : public Drawable {
public:
    MeshPtr mesh;
    MaterialPtr sharedMaterial;  ///< None shows the mesh as it was painted.
    PropertyBlock properties;
    Color tint = kWhite;                ///< Multiplies the colours; an alpha below 1 fades the mesh.
    Color flash = kWhite.WithAlpha(0);  ///< Draws the colours towards its own, as far as its alpha says; light stays.
    bool castShadows = true;            ///< Turn it off for ground, which has nothing to cast on.
    /// Promises a level rectangle that fills its bounds and overlaps no other. What lies beneath it is not drawn.
    bool isFloor = false;

    /// A material that this renderer alone uses, copied from the shared one on the first call.
    Material& OwnMaterial();
    Bounds WorldBounds() const;

    void Draw(RenderQueue& queue) override;

private:
    MaterialPtr ownMaterial_;
};

/// Shows a mesh on the object itself.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material = nullptr);
/// Shows a mesh on a new child.
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material = nullptr);
