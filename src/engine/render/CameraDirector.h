#pragma once

#include "engine/scene/Component.h"

class VirtualCamera;

/// Drives the `Camera` on its object: shows the best virtual camera, and glides over when another becomes the best.
class CameraDirector : public Component {
public:
    Ref<VirtualCamera> Live() const { return live_; }

    /// Width over height of the screen that the views were framed for. On a narrower one the lens opens, so that
    /// nothing is lost at the sides.
    float framedAspect = 9.0F / 16;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView;
    };

    bool IsBlending() const { return blendLeft_ > 0; }
    void Direct();
    void SwitchTo(VirtualCamera& camera);
    Shot Blended(const Shot& goal) const;
    float FitToScreen(float fieldOfView) const;

    Ref<VirtualCamera> live_;
    Shot shown_{};
    Shot blendFrom_{};
    float blendSeconds_ = 0;
    float blendLeft_ = 0;
};
