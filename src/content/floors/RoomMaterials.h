#pragma once

#include "engine/render/Material.h"

// What shows a room's state.

/// Dim and blue.
inline MaterialPtr LockedRoomMaterial() {
    return Material::Washed({0.36F, 0.47F, 0.8F, 0.82F});
}
/// As it was painted, in a warm light.
inline MaterialPtr LiveRoomMaterial() {
    return Material::Lit({1.02F, 1.01F, 0.98F, 1});
}
/// Pale green, and a little darker than the live room, which keeps the eye.
inline MaterialPtr ClearedRoomMaterial() {
    return Material::Washed({0.71F, 1.03F, 0.92F, 0.76F});
}
