/*
 * Attaches ready-made particle effects to a unit or a thing of similar size. Each function adjusts
 * an EffectKit style, adds it as a named child of `parent`, and returns the outermost system for
 * the caller to play or stop. Second layers hang under that system, so their offsets add to its
 * own.
 */
#include "content/effects/UnitEffects.h"

#include "content/effects/EffectKit.h"
#include "engine/render/MeshBuilder.h"

using namespace EffectKit;

namespace {

// World units above a unit's feet.
constexpr Vec3 kAtFeet{0, 0.4F, 0};
constexpr Vec3 kAtChest{0, 2, 0};
constexpr Vec3 kOverHead{0, 4.2F, 0};

// Holds what the stun and the burst have in common. Burst, shape and speed are left for the
// callers to set.
ParticleStyle Stars() {
    return {.sprite = Shape("Star"),
            .size = {0.9F, 1.3F},
            .spin = {-240, 240},
            .sizeOverLife = Popping(),
            .color = {{0, kSpark}}};
}

}  // namespace

ParticleSystem& AddDustPuff(SceneObject& parent) {
    ParticleStyle dust = Puffs(kDust, 9, 1.7F, 11);
    // Puffs come as a dome; a ring of radius 0.7 sends the dust outward around the feet instead.
    dust.shape = ParticleStyle::Shape::Ring;
    dust.radius = 0.7F;
    return AddParticles(parent, "Dust", std::move(dust), kAtFeet);
}

ParticleSystem& AddHealSparkle(SceneObject& parent, Color color) {
    auto& ring = AddParticles(parent, "Heal", Shockwave(color, 5), kAtFeet);
    // Two at once and 12 a second for half a second make about 8 signs. Negative gravity lifts
    // them, zero tilt keeps them upright, and local particles move along with the unit.
    AddParticles(ring.Object(), "Plusses",
                 {.burst = 2,
                  .rate = 12,
                  .duration = 0.5F,
                  .shape = ParticleStyle::Shape::Ring,
                  .radius = 1.5F,
                  .life = 0.8F,
                  .gravity = -10,
                  .local = true,
                  .sprite = Shape("Plus"),
                  .size = {1, 1.4F},
                  .tilt = 0,
                  .sizeOverLife = Popping(),
                  .color = {{0, color}}},
                 kAtChest);
    return ring;
}

ParticleSystem& AddStunStars(SceneObject& parent) {
    ParticleStyle stars = Stars();
    stars.burst = 3;
    stars.rate = 9;
    // Looping keeps the stars coming until the returned system is stopped, and local keeps them
    // with a unit that moves.
    stars.loop = stars.local = true;
    stars.shape = ParticleStyle::Shape::Ring;
    stars.radius = 1;
    stars.speed = 1;
    return AddParticles(parent, "StunStars", std::move(stars), kOverHead);
}

ParticleSystem& AddStarBurst(SceneObject& parent) {
    auto& ring = AddParticles(parent, "StarBurst", Shockwave(kSpark, 8), kAtFeet);
    ParticleStyle stars = Stars();
    stars.burst = 12;
    stars.shape = ParticleStyle::Shape::Fountain;
    stars.angle = 40;
    stars.life = {0.55F, 0.8F};
    stars.speed = {11, 17};
    stars.gravity = 30;
    AddParticles(ring.Object(), "Stars", std::move(stars), kAtChest);
    return ring;
}

ParticleSystem& AddDebris(SceneObject& parent, Color color) {
    // The dust stays kDust whatever is broken; `color` tints only the chips.
    auto& dust = AddParticles(parent, "Debris", Puffs(kDust, 8, 2.6F, 16), kAtChest);
    AddParticles(dust.Object(), "Chips",
                 {.burst = 12,
                  .shape = ParticleStyle::Shape::Dome,
                  .radius = 1,
                  .life = {0.5F, 0.8F},
                  .speed = {8, 15},
                  .gravity = 36,
                  .look = ParticleStyle::Look::Solid,
                  .mesh = CachedMesh("Chip",
                                     [](MeshBuilder& m) {
                                         // One cached wedge serves debris of every colour, since
                                         // the tint comes from the style. Three unequal sides make
                                         // its tumbling visible.
                                         m.Wedge({}, {0.35F, 0.6F, 1.2F});
                                     }),
                  .size = {0.6F, 1.3F},
                  .spin = {-600, 600},
                  .sizeOverLife = {{0.7F, 1}, {1, 0.05F}},
                  .color = {{0, color}}});
    return dust;
}
