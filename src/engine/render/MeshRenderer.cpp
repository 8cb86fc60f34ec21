/*
 * Gives a scene object a mesh to show: every draw hands the render queue one entry built from the
 * renderer's current fields, and helpers attach a renderer to an object or to a new child.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"

Material& MeshRenderer::OwnMaterial() {
    // Assigning another `sharedMaterial` after a copy was made breaks the match, so the next call
    // copies the new one.
    if (!ownMaterial_ || ownMaterial_ != sharedMaterial) {
        ownMaterial_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material::Default());
        sharedMaterial = ownMaterial_;
    }
    return *ownMaterial_;
}

Bounds MeshRenderer::WorldBounds() const {
    return PlaceBounds(mesh ? mesh->bounds : Bounds{}, Object().WorldMatrix());
}

void MeshRenderer::Draw(RenderQueue& queue) {
    if (!mesh) return;
    // The queue gets raw pointers into this renderer, so its mesh, material and properties must
    // stay put until the frame is drawn.
    queue.Add({.mesh = mesh.get(),
               .material = sharedMaterial ? sharedMaterial.get() : &Material::Default(),
               .localToWorld = Object().WorldMatrix(),
               .tint = tint,
               .flash = flash,
               .properties = &properties,
               .castShadows = castShadows,
               .isFloor = isFloor});
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterial = std::move(material);
    return renderer;
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    return AddMesh(parent.AddChild(std::move(name)), std::move(mesh), std::move(material));
}
