// A positive pitch tips a head or a body forward, lowers a weapon and swings a hanging limb back.
// A positive roll lifts the right arm outward.

#include "content/units/FigureClips.h"

#include "content/units/Figures.h"

namespace {

using namespace FigurePart;
using Mode = AnimationClip::Mode;
using Keys = Curve<Vec3>;

constexpr Vec3 kRest{0};
constexpr Vec3 kFullSize{1};

Keys Held(Vec3 value) {
    return {{0, value}};
}

/// There and back, once in a loop.
Keys Sway(Vec3 from, Vec3 to) {
    return {{0, from}, {0.5F, to}, {1, from}};
}

/// There and back twice: once for each step of a stride.
Keys SwayTwice(Vec3 from, Vec3 to) {
    return {{0, from}, {0.25F, to}, {0.5F, from}, {0.75F, to}, {1, from}};
}

/// Snaps out and eases home.
Keys Jolt(Vec3 peak) {
    return {{0, kRest}, {0.18F, peak, Ease::OutQuad}, {1, kRest}};
}

AnimationClip Breathe(const char* name, float seconds) {
    return AnimationClip(name, seconds, Mode::Loop)
        .Move(kBody, SwayTwice(kRest, {0, -0.09F, 0}))
        .Turn(kHead, {{0, {0, -7, 2}}, {0.25F, {3, -7, 2}}, {0.5F, {0, 8, -2}}, {0.75F, {3, 8, -2}}, {1, {0, -7, 2}}})
        .Turn(kArms, SwayTwice(kRest, {4, 0, 0}));
}

/// Two steps. `swing` is how far a leg goes, and `lean` how far the body tips, in degrees.
AnimationClip Stride(const char* name, float seconds, float swing, float lean) {
    return AnimationClip(name, seconds, Mode::Loop)
        .Move(kRig, SwayTwice({0, swing / 160, 0}, kRest))
        .Turn(kLeftLeg, Sway({-swing, 0, 0}, {swing, 0, 0}))
        .Turn(kRightLeg, Sway({swing, 0, 0}, {-swing, 0, 0}))
        .Turn(kBody, Sway({lean, -6, 3}, {lean, 6, -3}))
        .Turn(kHead, Sway({-lean / 2, 5, -2}, {-lean / 2, -5, 2}))
        .Turn(kArms, SwayTwice({-lean - 4, 0, 0}, {-lean + 4, 0, 0}));
}

/// The boot lands half a second in, as the door gives way.
AnimationClip KickDoor() {
    const auto kick = [](Vec3 windUp, Vec3 strike) -> Keys {
        return {{0, kRest}, {0.42F, windUp}, {0.58F, strike, Ease::InQuad}, {0.74F, strike}, {1, kRest}};
    };
    return AnimationClip("KickDoor", 0.82F)
        .Move(kRig, kick({0, 0, -0.5F}, {0, 0.7F, 1.1F}))
        .Turn(kRig, kick({10, 25, 0}, {-26, -15, 0}))
        .Turn(kRightLeg, kick({60, 0, 0}, {-75, 0, 0}))
        .Scale(kRightLeg,
               {{0.42F, kFullSize}, {0.58F, {1.4F, 1.6F, 1.4F}}, {0.74F, {1.4F, 1.6F, 1.4F}}, {1, kFullSize}})
        .Turn(kLeftLeg, kick({-12, 0, 0}, {30, 0, 0}))
        .Turn(kHead, kick({0, -20, 0}, {16, 12, 0}))
        .Turn(kArms, kick({10, 0, 0}, {-25, 30, 0}));
}

/// Knocked off its feet, it spins round, bounces once and lies on its face.
AnimationClip Die() {
    const auto fall = [](Vec3 flying, Vec3 lying) -> Keys {
        return {{0, kRest}, {0.35F, flying, Ease::OutQuad}, {1, lying}};
    };
    return AnimationClip("Die", 0.65F, Mode::Hold)
        .BlendIn(0.05F)
        .Move(kRig, {{0, kRest},
                     {0.3F, {0, 1.7F, 0}, Ease::OutQuad},
                     {0.62F, {0, 0.4F, 0.4F}, Ease::InQuad},
                     {0.8F, {0, 0.8F, 0.4F}, Ease::OutQuad},
                     {1, {0, 0.4F, 0.4F}, Ease::InQuad}})
        .Turn(kRig,
              {{0, kRest}, {0.15F, {-20, 25, 0}, Ease::Linear}, {0.62F, {86, 160, 0}, Ease::Linear}, {1, {82, 168, 0}}})
        .Turn(kHead, fall({-20, 0, 0}, {6, 15, 0}))
        .Turn(kLeftArm, fall({-50, -40, 0}, {-25, -105, 0}))
        .Turn(kRightArm, fall({-50, 40, 0}, {-25, 85, 0}))
        .Turn(kLeftLeg, fall({60, 0, -10}, {8, 0, -22}))
        .Turn(kRightLeg, fall({30, 0, 10}, {35, 0, 18}));
}

/// The weapon tips up while the left hand fetches a magazine from the belt and slaps it in.
AnimationClip Reload() {
    return AnimationClip("Reload", 0.85F, Mode::Overlay)
        .Turn(kRightArm, {{0, kRest},
                          {0.15F, {-48, 22, 0}, Ease::OutQuad},
                          {0.62F, {-38, 14, 12}},
                          {0.72F, {-54, 20, 0}},
                          {1, kRest}})
        .Turn(kLeftArm, {{0, kRest}, {0.3F, {55, -25, 0}}, {0.48F, {55, -25, 0}}, {0.68F, {-22, 0, 0}}, {1, kRest}})
        .Turn(kHead, {{0, kRest}, {0.25F, {14, 8, 0}}, {0.7F, {12, 12, 0}}, {1, kRest}});
}

AnimationClip Recoil(float seconds, float force) {
    return AnimationClip(Figure::kAttackClip, seconds, Mode::Overlay)
        .Move(kArms, Jolt({0, 0, -0.22F - 0.06F * force}))
        .Turn(kArms, Jolt({-5 * force, 0, 0}))
        .Turn(kBody, Jolt({-3 * force, 0, 0}))
        .Move(kRig, Jolt({0, 0, -0.08F * force}));
}

/// The blow counts as it starts, so the wind-up is brief.
AnimationClip Swing() {
    const auto swing = [](Vec3 windUp, Vec3 strike) -> Keys {
        return {{0, kRest}, {0.16F, windUp, Ease::OutQuad}, {0.36F, strike, Ease::InQuad}, {0.5F, strike}, {1, kRest}};
    };
    return AnimationClip(Figure::kAttackClip, 0.42F, Mode::Overlay)
        .Turn(kRightArm, swing({-70, 25, 0}, {28, -10, 0}))
        .Move(kRightArm, swing({0, 0.3F, 0}, {0, 0.3F, 0.5F}))
        .Turn(kBody, swing({-8, 25, 0}, {14, -32, 0}))
        .Move(kRig, swing({0, 0.2F, -0.1F}, {0, 0, 0.8F}));
}

AnimationClips MakeSoldierClips(AnimationClip attack) {
    return MakeClips({Breathe("Idle", 2.6F), Stride("Walk", 0.44F, 40, 5), Stride("Run", 0.34F, 60, 15), KickDoor(),
                      Die(), Reload(), std::move(attack)});
}

/// He hops from foot to foot, looks for a way out and flaps his arms.
AnimationClip Afraid() {
    return AnimationClip("Afraid", 0.7F, Mode::Loop)
        .Move(kRig, SwayTwice(kRest, {0, 0.35F, 0}))
        .Turn(kRig, Sway({0, -16, 5}, {0, 16, -5}))
        .Turn(kLeftLeg, Sway({-35, 0, 0}, kRest))
        .Turn(kRightLeg, Sway(kRest, {-35, 0, 0}))
        .Turn(kHead, Sway({4, -28, 0}, {4, 28, 0}))
        .Turn(kLeftArm, SwayTwice({-25, 0, -25}, {-25, 0, -80}))
        .Turn(kRightArm, SwayTwice({-25, 0, 80}, {-25, 0, 25}));
}

AnimationClip Surrender() {
    return AnimationClip("Surrender", 0.3F, Mode::Loop)
        .BlendIn(0.2F)
        .Move(kBody, SwayTwice({-0.03F, -0.1F, 0}, {0.03F, -0.1F, 0}))
        .Turn(kHead, Held({8, 0, 0}))
        .Move(kArms, Held({0, 0.2F, 0}))
        .Turn(kLeftArm, Sway({-10, 0, -122}, {-10, 0, -127}))
        .Turn(kRightArm, Sway({-10, 0, 127}, {-10, 0, 122}))
        .Turn(kLeftLeg, Sway({0, 14, 0}, {0, 2, 0}))
        .Turn(kRightLeg, Sway({0, -14, 0}, {0, -2, 0}));
}

/// He sits on the ground, sighs and shakes his head.
AnimationClip Sulk() {
    return AnimationClip("CrouchIdle", 3, Mode::Loop)
        .BlendIn(0.3F)
        .Move(kRig, Held({0, -0.6F, 0}))
        .Move(kLeftLeg, Held({0, -0.05F, 0.5F}))
        .Move(kRightLeg, Held({0, -0.05F, 0.5F}))
        .Turn(kLeftLeg, Held({-85, -22, 0}))
        .Turn(kRightLeg, Sway({-85, 22, 0}, {-85, 34, 0}))
        .Scale(kBody, Sway(kFullSize, {1.03F, 0.96F, 1.03F}))
        .Turn(kHead, SwayTwice({12, -14, 0}, {12, 14, 0}))
        .Turn(kArms, Held({-25, 0, 0}));
}

AnimationClip Shuffle() {
    return Stride("Run", 0.9F, 24, 6)
        .BlendIn(0.3F)
        .Turn(kLeftArm, Sway({22, 0, 0}, {-22, 0, 0}))
        .Turn(kRightArm, Sway({-22, 0, 0}, {22, 0, 0}));
}

}  // namespace

AnimationClips SoldierClips(AttackStyle attack) {
    static const AnimationClips swinging = MakeSoldierClips(Swing());
    static const AnimationClips light = MakeSoldierClips(Recoil(0.16F, 1));
    static const AnimationClips heavy = MakeSoldierClips(Recoil(0.38F, 3.5F));
    if (attack == AttackStyle::Swing) return swinging;
    return attack == AttackStyle::Light ? light : heavy;
}

AnimationClips LeaderClips() {
    static const AnimationClips clips = MakeClips({Breathe("Idle", 3), Afraid(), Surrender()});
    return clips;
}

AnimationClips PrisonerClips() {
    static const AnimationClips clips = MakeClips({Sulk(), Shuffle()});
    return clips;
}
