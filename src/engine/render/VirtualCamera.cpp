/*
 * Keeps a shared list of enabled cameras and picks the one with the highest priority, then the
 * latest stamp. Stamps come from one shared counter, so later ones are larger.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/scene/World.h"

namespace {

struct VirtualCameras {
    RefList<VirtualCamera> enabled;
    std::uint64_t raises = 0;
};

}  // namespace

void VirtualCamera::SetPriority(int priority) {
    // Only a rise renews the stamp; lowering or repeating a priority keeps the old one.
    if (priority > std::exchange(priority_, priority)) raisedAt_ = ++Service<VirtualCameras>().raises;
}

bool VirtualCamera::Outranks(const VirtualCamera& other) const {
    return std::tie(priority_, raisedAt_) > std::tie(other.priority_, other.raisedAt_);
}

// Gives none when no camera is enabled.
Ref<VirtualCamera> VirtualCamera::Best() {
    VirtualCamera* best = nullptr;
    Service<VirtualCameras>().enabled.ForEach([&](VirtualCamera& camera) {
        if (!best || camera.Outranks(*best)) best = &camera;
    });
    return best;
}

void VirtualCamera::OnEnable() {
    raisedAt_ = ++Service<VirtualCameras>().raises;
    Service<VirtualCameras>().enabled.Add(*this);
}

void VirtualCamera::OnDisable() {
    Service<VirtualCameras>().enabled.Remove(*this);
}
