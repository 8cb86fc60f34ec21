/*
 * Assembles a helicopter whose root holds the place, heading and scale, while the craft below it
 * carries the fuselage and both rotors. The trigger "attack" plays the take-off clip, which moves
 * the craft, spins the main rotor and emits an event; the event starts the sound and the dust. The
 * clip names its targets "Craft" and "Rotor", so those children have to keep their names.
 */
#include "content/base/Helicopter.h"

#include "content/base/Masonry.h"
#include "content/effects/EffectKit.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/render/MeshRenderer.h"

using namespace BasePalette;

namespace {

constexpr float kHeading = 88;

void Fuselage(MeshBuilder& m) {
    m.Sides(12).Gradient(kRoyal.Darker(0.2F), kRoyal.Lighter(0.1F)).Sphere(At(0, 3.3F, 0.4F).Scaled(1, 1, 1.7F), 2.4F);
    m.Gradient(kGlass.Darker(0.1F), kGlass.Lighter(0.5F)).Sphere(At(0, 3.75F, 2.3F).Scaled(1, 0.9F, 1.15F), 1.85F);
    Masonry::Solid(m, {{0, 5, -0.7F}, {2.2F, 1.2F, 3.6F}}, kPlaster, 0.4F);
    m.Sides(8).Paint(kRoyal).Cone(At(0, 4, -5.6F).Turned(-86, 0, 0), 1.1F, 6, 0.45F);
    m.Paint(kYellow).Box(At(0, 5.1F, -8.6F).Turned(-25, 0, 0), {0.35F, 3, 1.4F}).Box({0, 4.2F, -7}, {3.6F, 0.25F, 1});
    m.Sides(6).Paint(kIron).Cylinder({0, 6.5F, 0}, 0.3F, 1).MirrorX([&] {
        m.Paint(kIron).Limb({2, 0.3F, -2.4F}, {2, 0.3F, 3}, 0.25F);
        m.Rod({2, 0.3F, 1.8F}, {1.1F, 1.8F, 1.6F}, 0.18F).Rod({2, 0.3F, -1.2F}, {1.1F, 1.8F, -1}, 0.18F);
        // The star is the same in a mirror, so both flanks can share one emblem.
        m.Group(At(2.25F, 3.2F, -0.3F).Turned(0, -90, 0), [&] { Masonry::Emblem(m, {}, 0.95F); });
    });
}

void Blades(MeshBuilder& m) {
    m.Sides(8).Paint(kYellow).Dome({}, 0.7F).Around(4, [&] {
        m.Paint(kIron).Box({0, 0, 3.5F}, {0.7F, 0.14F, 6.4F});
        m.Paint(kYellow).Box({0, 0, 7.2F}, {0.7F, 0.14F, 1});
    });
}

/// The blades idle within their hub, and the take-off spins the hub on top of that.
SceneObject& AddRotor(SceneObject& craft, std::string name, Vec3 place, float secondsPerTurn) {
    SceneObject& hub = craft.AddChild(std::move(name), place);
    SceneObject& blades = AddModel(hub, "Blades", CachedMesh("Base/Blades", Blades)).Object();
    // From 0 to 360 at constant speed, so the loop has no visible seam.
    AddFeedback(blades).Turn(blades, Vec3(), {0, 360, 0}, secondsPerTurn, Ease::Linear).Loop().Autoplay();
    return hub;
}

AnimationClips Clips() {
    // Holding the last pose keeps the craft away at the end instead of putting it back on its
    // place.
    AnimationClip takeOff("TakeOff", 2.2F, AnimationClip::Mode::Hold);
    takeOff.On("attack")
        .Emit(0.01F, "Lift")
        .Turn("Rotor", {{0, {}}, {0.2F, {0, 260, 0}, Ease::InQuad}, {1, {0, 2400, 0}, Ease::Linear}})
        .Move("Craft", {{0.08F, {}}, {0.42F, {0, 15, 2}}, {1, {-16, 46, 70}, Ease::InQuad}})
        .Turn("Craft", {{0.15F, {}}, {0.35F, {-5, 0, 0}}, {0.65F, {20, -15, 10}}});
    return MakeClips({AnimationClip("Idle", 1, AnimationClip::Mode::Loop), std::move(takeOff)});
}

ParticleStyle Downwash() {
    ParticleStyle dust = EffectKit::Puffs(EffectKit::kDust, 10, 3.6F, 26);
    dust.shape = ParticleStyle::Shape::Ring;
    dust.radius = 4;
    dust.rate = 40;
    dust.duration = 1;
    return dust;
}

}  // namespace

Animator& AddHelicopter(SceneObject& parent, Vec3 place) {
    // The take-off moves the craft within this root, so the heading and the scale apply to the
    // flight path too.
    SceneObject& root = parent.AddChild("Helicopter", place).SetLocalRotation(Yaw(kHeading)).SetLocalScale(1.12F);
    SceneObject& craft = AddModel(root, "Craft", CachedMesh("Base/Fuselage", Fuselage)).Object();
    AddRotor(craft, "Rotor", {0, 7, 0}, 4);
    // The same blades, tipped on their side and shrunk: they reach 7.7 from the hub, and 0.22
    // times that is about 1.7.
    AddRotor(craft, "TailRotor", {0.4F, 5.4F, -8.7F}, 0.8F)
        .SetLocalRotation(Euler(0, 0, -90))
        .SetLocalScale({0.22F, 0.6F, 0.22F});

    auto& animator = root.Add<Animator>(Clips());
    // The dust belongs to the root, so it stays on the ground while the craft climbs.
    auto& lift = AddFeedback(root).Sound("helicopter").Particles(AddParticles(root, "Downwash", Downwash(), kUp));
    animator.onEvent.Add(&lift, [&lift](std::string_view) { lift.Play(); });
    return animator;
}
