/*
 * Turns a card id into the looks of its attack: muzzle flash, slug with tracer, and hit effect.
 * LookOf is the shared table, so one change there reaches all three. The builders layer EffectKit
 * styles on a root object and return or carry one main ParticleSystem, with further layers in
 * child objects. TracerTint later takes over the colours of most tracers.
 */
#include "content/effects/ShotEffects.h"

#include "content/effects/EffectKit.h"
#include "content/effects/TracerTint.h"
#include "content/units/Figures.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/data/CardIds.h"

namespace {

using namespace CardIds;
using namespace EffectKit;

/// From the scout's right muzzle to her left one.
constexpr Vec3 kTwinMuzzle{-1.9F, 0, 0};
constexpr float kBlastWidth = 10;  ///< World units.
/// A hit lands half inside its target, and must reach past its outline.
constexpr float kHitFlashMargin = 0.6F;

struct ShotLook {
    Color color = kFlame;
    float width = 0.42F;  ///< Of the slug and its tracer.
    float tracerSeconds = 0.1F;
    float flash = 1.9F;  ///< The size of the flashes at both ends.
};

// Fields left out of a case keep the defaults of ShotLook: the sniper, for instance, keeps kFlame.
// An id without a case gets the whole default look.
ShotLook LookOf(int cardId) {
    switch (cardId) {
        case kShield: return {.color = TrimColor(cardId), .flash = 2.4F};
        case kSniper: return {.width = 0.55F, .tracerSeconds = 0.2F, .flash = 2.8F};
        case kSuppressor: return {.color = Hex(0xA058FF), .width = 0.7F, .flash = 2.2F};
        case kBandit: return {.color = Hex(0xFF6A3A), .width = 0.7F, .flash = 3.2F};
        case kConcussor: return {.color = kDust, .width = 0.8F, .tracerSeconds = 0.18F, .flash = 2.4F};
        default: return {};
    }
}

void BuildSlug(MeshBuilder& m, int cardId) {
    const ShotLook look = LookOf(cardId);
    // The pale glow serves the bandit's pellets and the plain slug; the concussor sets its own
    // paint over it.
    m.Sides(6).Glow(look.color.Lighter(0.8F));
    if (cardId == kConcussor) {
        m.Sides(8).Paint(Hex(0x3A4466)).Capsule(Placement().AlongZ(), 0.4F, 1.1F);
        m.Glow(kFlame).Cylinder(Placement().AlongZ(), 0.44F, 0.25F);
    } else if (cardId == kBandit) {
        // Five thin capsules stand in a ring of radius 0.5, and the group lays the whole ring
        // along the flight.
        m.Group(Placement().AlongZ(), [&] { m.Around(5, [&] { m.Capsule({0.5F, 0, 0}, 0.16F, 0.6F); }); });
    } else {
        // Half the width is the radius, so the slug is exactly as wide as its tracer: 0.42 gives
        // 0.21.
        m.Capsule(Placement().AlongZ(), look.width / 2, 1);
    }
}

// The outer flash sits on `object` itself and a paler core of 55% size in a child. Callers that
// already have a system on their object pass a new child.
ParticleSystem& AddFlash(SceneObject& object, Color color, float size, float seconds) {
    auto& flash = object.Add<ParticleSystem>(Flash(color, size, seconds));
    AddParticles(object, "Core", Flash(color.Lighter(0.85F), size * 0.55F, seconds));
    return flash;
}

ParticleStyle Jet(ParticleStyle style) {
    style.shape = ParticleStyle::Shape::Jet;
    return style;
}

void BuildSparks(SceneObject& root, const ShotLook& look) {
    AddFlash(root, look.color, look.flash + kHitFlashMargin, 0.12F);
    // Count and speed grow with the flash: the default 1.9 gives 5 sparks at up to 15.2, and the
    // bandit's 3.2 gives 8 at up to 25.6.
    AddParticles(root, "Sparks", Sparks(look.color.Lighter(0.25F), RoundToInt(look.flash * 2.5F), look.flash * 8));
}

void BuildBlast(SceneObject& root) {
    root.Add<ParticleSystem>(Shockwave(kSpark, kBlastWidth));
    ParticleStyle fire = Puffs(kFlame, 10, 3.6F, 20);
    // Replaces the single colour from Puffs, so the fire cools from yellow through orange to dust
    // as it ages.
    fire.color = {{0, kSpark}, {0.25F, kFlame}, {0.45F, Hex(0xFF6A2A)}, {0.7F, kDust}};
    AddParticles(root, "Fire", std::move(fire));
    AddParticles(root, "Sparks", Sparks(kSpark, 12, 36));
    AddFlash(root.AddChild("Flash"), kSpark, 7, 0.14F);
}

}  // namespace

ParticleSystem& AddMuzzleFlash(SceneObject& muzzle, int cardId) {
    const ShotLook look = LookOf(cardId);
    // Pushed forward by a fifth of the flash size, so that a bigger flash sits further out: 0.38
    // for the default.
    SceneObject& root = muzzle.AddChild("MuzzleFlash", {0, 0, look.flash / 5});
    // The shield leaves here with sparks alone, without a flash or smoke.
    if (cardId == kShield) return root.Add<ParticleSystem>(Sparks(look.color, 4, 8));
    // The concussor's look is dust-coloured for its tracer, but its muzzle still flashes like
    // fire.
    const Color color = cardId == kConcussor ? kFlame : look.color;
    if (cardId == kScout) AddFlash(root.AddChild("Twin", kTwinMuzzle), color, look.flash, 0.07F);
    if (cardId == kBandit) AddParticles(root, "Pellets", Jet(Sparks(kSpark, 7, 40)));
    if (cardId == kBandit || cardId == kConcussor || cardId == kSniper) {
        AddParticles(root, "Smoke", Jet(Puffs(kDust, 3, 1.3F, 10)));
    }
    return AddFlash(root, color, look.flash, 0.07F);
}

void AddProjectileLook(SceneObject& projectile, int cardId) {
    // The mesh is cached under the card id, so whatever BuildSlug varies must follow from that id
    // alone.
    const MeshPtr slug = CachedMesh(Formatted("Slug/{}", cardId), [=](MeshBuilder& m) { BuildSlug(m, cardId); });
    AddModel(projectile, "Slug", slug).castShadows = false;

    const ShotLook look = LookOf(cardId);
    auto& tracer = projectile.AddChild("Tracer").Add<TrailRenderer>();
    tracer.duration = look.tracerSeconds;
    tracer.startWidth = look.width;
    tracer.startColor = look.color;
    tracer.endColor = look.color.WithAlpha(0.2F);
    // TracerTint overwrites both colours set above, so they last only for the two cards left out
    // here.
    if (cardId != kConcussor && cardId != kSuppressor) projectile.Add<TracerTint>(tracer);  // Smoke and shock stay.
}

Template HitEffect(int cardId) {
    if (cardId == kConcussor) return {"Fx_Blast", BuildBlast};
    // The look is captured by value because the template may build its root after this function
    // has returned. The blast needs no id, so its name has none.
    return {Formatted("Fx_Hit_{}", cardId), [look = LookOf(cardId)](SceneObject& root) { BuildSparks(root, look); }};
}
