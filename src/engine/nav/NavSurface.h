#pragma once

#include "engine/scene/Component.h"

class Stopwatch;

/// Bakes the mesh that agents walk on, from the scene's live colliders. A scene has one surface; it starts empty.
/// Triggers are left out, and so is whatever lies on or below a `NavAgent`, a `NavObstacle` or a `NavIgnore`.
class NavSurface final : public Component {
public:
    NavSurface(LayerMask groundLayers, LayerMask wallLayers) : groundLayers_(groundLayers), wallLayers_(wallLayers) {}

    /// Replaces the mesh at once. Throws when there is no ground.
    void Bake();
    bool HasMesh() const;

    /// The time spent inside the navigation libraries.
    static Stopwatch& LibraryTime();

private:
    void OnDestroy() override;

    LayerMask groundLayers_;
    LayerMask wallLayers_;
};
