#pragma once

#include "engine/render/Material.h"

// How a room shows its state. Each keeps the painted detail of what it covers.

/// Dim and blue.
inline MaterialPtr LockedRoomMaterial() {
    const MaterialPtr material = Material::Washed(Hex(0x6F7FC4).WithAlpha(0.85F));
    material->color = Hex(0x9AA2C8);
    return material;
}

/// Warm.
inline MaterialPtr LiveRoomMaterial() {
    return Material::Lit(Hex(0xFFF8EC));
}

/// Pale green.
inline MaterialPtr ClearedRoomMaterial() {
    return Material::Washed(Hex(0xBDF0C8).WithAlpha(0.65F));
}
