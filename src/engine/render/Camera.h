#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

/// A perspective view along its object's forward axis. Screen points are pixels from the bottom left and
/// viewport points run from 0 to 1; the z of either is the depth, which is negative behind the camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearPlane = 1;
    float farPlane = 1000;
    Color background = Hex(0x26305F);
    Lighting lighting;

    /// The camera that is drawn: of those active, the one created first. Empty when there is none.
    static Ref<Camera> Main();

    Viewpoint View() const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const { return View().WorldToViewport(point); }

private:
    void OnCreate() override;
};
