#pragma once

#include "game/battle/weapons/bullets/StreamBehavior.h"

class LineRenderer;

/// A line from the muzzle to the first opponent in the direction of the attacker's target.
class BulletBehavior_Beam final : public StreamBehavior {
public:
    void Init(const BulletConfig& packet) override;

private:
    void OnFixedUpdate() override;

    Ref<LineRenderer> lineRenderer_;
    LayerMask targetLayer_ = kAllLayers;
};
