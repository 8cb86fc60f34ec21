/*
 * Returns ParticleStyle values that describe effects without playing anything. Callers receive
 * their own copy, change fields such as shape or colour, and hand it to a ParticleSystem. Curve
 * keys run from 0 to 1 over a particle's life.
 */
#include "content/effects/EffectKit.h"

#include "engine/render/SpriteLibrary.h"

namespace EffectKit {

const Sprite* Shape(std::string_view name) {
    return SpriteLibrary::Named("Effects/" + std::string(name));
}

// Opaque until 55% of the life: a Shockwave of 0.35 seconds begins to fade after about 0.19.
Curve<Color> Fading(Color color) {
    return {{0.55F, color}, {1, color.WithAlpha(0)}};
}

// Starts at half size, is full at a quarter of the life and ends at zero, so particles vanish
// without a colour fade.
Curve<float> Popping() {
    return {{0, 0.5F}, {0.25F, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
}

ParticleStyle Flash(Color color, float size, float seconds) {
    return {.burst = 1,
            .life = seconds,
            .local = true,
            .sprite = Shape("Flash"),
            .size = {size * 0.85F, size * 1.15F},
            .sizeOverLife = {{0, 0.8F}, {0.3F, 1}, {1, 0.4F}},
            .color = {{0, color}}};
}

// Speeds vary from half of `speed` to all of it. Positive gravity pulls sparks down, whereas the
// negative value in Puffs lets clouds rise.
ParticleStyle Sparks(Color color, int count, float speed) {
    return {.burst = count,
            .life = {0.16F, 0.3F},
            .speed = {speed / 2, speed},
            .drag = 5,
            .gravity = 14,
            .look = ParticleStyle::Look::Streak,
            .sprite = Shape("Spark"),
            .size = {0.25F, 0.4F},
            .sizeOverLife = {{0.3F, 1}, {1, 0}},
            .color = {{0, color}}};
}

ParticleStyle Puffs(Color color, int count, float size, float speed) {
    return {.burst = count,
            .shape = ParticleStyle::Shape::Dome,
            .life = {0.35F, 0.6F},
            .speed = {speed * 0.6F, speed},
            .drag = 6,
            .gravity = -5,
            .sprite = Shape("Puff"),
            .size = {size * 0.7F, size},
            .tilt = {-25, 25},
            .sizeOverLife = Popping(),
            .color = {{0, color}}};
}

ParticleStyle Shockwave(Color color, float size) {
    return {.burst = 1,
            .life = 0.35F,
            .look = ParticleStyle::Look::Decal,
            .sprite = Shape("Ring"),
            .size = size,
            .sizeOverLife = {{0, 0.2F}, {1, 1, Ease::OutCubic}},
            .color = Fading(color)};
}

}  // namespace EffectKit
