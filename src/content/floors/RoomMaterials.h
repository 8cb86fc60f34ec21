#pragma once

#include "engine/render/Material.h"

// What shows a room's state.

/// Dim and blue.
inline MaterialPtr LockedRoomMaterial() {
    return Material::Washed({0.34F, 0.41F, 0.74F, 0.84F});
}
/// As it was painted, in a warm light.
inline MaterialPtr LiveRoomMaterial() {
    return Material::Lit({1.04F, 1.01F, 0.96F, 1});
}
/// Pale green.
inline MaterialPtr ClearedRoomMaterial() {
    return Material::Washed({0.84F, 1.1F, 0.9F, 0.55F});
}
