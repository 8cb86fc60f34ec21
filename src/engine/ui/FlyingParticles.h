#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

class Sprite;

/// A burst of sprites that scatter from this object and then fly, one after another, to a target on any canvas.
class FlyingParticles : public Graphic {
public:
    const Sprite* sprite = nullptr;
    Ref<SceneObject> target;  ///< Without one they fall back into this object.
    int burstCount = 1;
    float size = 80;  ///< In canvas units, like the radius.
    float scatterRadius = 140;
    float scatterSeconds = 0.3F;  ///< Of game time, like the two below.
    float flightSeconds = 0.5F;
    float intervalSeconds = 0.05F;

    Signal<> onArrived;  ///< For each particle.
    Signal<> onStopped;  ///< After the last.

    void Play();
    bool IsPlaying() const { return playing_; }

    void Paint(DrawList& list, Color tint) override;
    Rect PaintedArea() const override;

private:
    void OnLateUpdate() override;
    float DepartureOf(int particle) const { return scatterSeconds + intervalSeconds * static_cast<float>(particle); }
    Vec2 Destination() const;

    std::vector<Vec2> scatter_;  ///< Where each goes first, within the unit circle.
    int arrived_ = 0;
    float seconds_ = 0;
    bool playing_ = false;
};
