#pragma once

#include "engine/motion/ParticleSystem.h"

/// The particle styles that effects are made of. Rooms are bright, so they use solid colours rather than added light.
namespace EffectKit {

inline constexpr Color kFlame = Hex(0xFF9A1F);
inline constexpr Color kSpark = Hex(0xFFD83A);
inline constexpr Color kDust = Hex(0xF4EEE4);

/// A white sprite of assets/sprites/Effects.
const Sprite* Shape(std::string_view name);
/// Holds a colour, and fades it out over the last part of a life.
Curve<Color> Fading(Color color);
/// Springs to full size and shrinks to nothing.
Curve<float> Popping();

/// One spiky star that is gone in a blink.
ParticleStyle Flash(Color color, float size, float seconds);
ParticleStyle Sparks(Color color, int count, float speed);
/// Round clouds that burst out and slow down.
ParticleStyle Puffs(Color color, int count, float size, float speed);
/// A ring that spreads flat to `size` across.
ParticleStyle Shockwave(Color color, float size);

}  // namespace EffectKit
