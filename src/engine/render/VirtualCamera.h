#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

/// A view that a `CameraDirector` can show: its object's place and facing, and a lens.
class VirtualCamera : public Component {
public:
    explicit VirtualCamera(int priority = 0) : priority_(priority) {}

    int Priority() const { return priority_; }
    /// The highest is shown; among equals, the one that was raised or enabled last.
    void SetPriority(int priority);

    /// The enabled camera that outranks all others.
    static Ref<VirtualCamera> Best();

    float fieldOfView = 40;     ///< Vertical, in degrees.
    float blendSeconds = 0.4F;  ///< How long the move to this view takes; 0 cuts.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Outranks(const VirtualCamera& other) const;

    int priority_;
    std::uint64_t raisedAt_ = 0;
};
