#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Camera;
class CameraFollow;
class VirtualCamera;

/// Moves the point that a raid's cameras look at: after the units, or as the player drags it. The wheel zooms.
class CameraControl : public Component {
public:
    // Values of `autoMoveCenter`; any share of the way from the squad to its enemies will do.
    static constexpr float kOnSquad = 0;
    static constexpr float kOnFight = 0.5F;
    static constexpr float kOnLeader = -1;

    Ref<Camera> mainCamera;
    Ref<SceneObject> cameraTrans;
    Ref<SceneObject> target;
    Ref<VirtualCamera> battleCamera;  ///< The one that zooms.

    bool enableZoom = true;
    float zoomSpeed = 50;        ///< World units of distance for each notch.
    float zoomSmoothing = 3.2F;  ///< Share of the remaining zoom made in a second, above 0.
    float minDistance = 20;      ///< World units from the camera to its target.
    float maxDistance = 200;     ///< World units, at least `minDistance`.

    Vec2 boardX{-20, 200};  ///< World units that the target can be dragged along x: least, then greatest.
    Vec2 boardZ{-60, 60};   ///< The same along z.

    // Written by the `CameraController_New`.
    bool enableMove = true;
    bool isAutoMove = true;
    bool isDragging = false;
    float autoMoveCenter = kOnSquad;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::optional<Vec3> PointOfInterest() const;
    void AutoMove();
    void Drag();
    bool PointsAtFloor(Vec2 pointer) const;
    Vec3 DraggedPosition(Vec2 pointer) const;
    void Zoom();
    void UpdateDistance();

    Ref<CameraFollow> transposer;
    float currentDistance = 0;
    float targetDistance = 0;
    Vec2 dragStartScreenPos;
    Vec3 targetStartPos;
    Vec3 currentVelocity;
};
