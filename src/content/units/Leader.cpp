/*
 * Builds the enemy leader's corner and wires it to the game's components. Figure, loot and sign
 * hang from an object set back from the root, while the health, the role and the hit point belong
 * to the root itself. The role's references are filled in last, from the figure already built.
 */
#include "content/units/Leader.h"

#include "content/props/PropKit.h"
#include "content/units/Figures.h"
#include "content/units/Signs.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/decor/CrystalAnimation.h"

using namespace PropKit;

namespace {

constexpr float kSignHeight = 9.4F;  ///< World units.
// Applied to a wrapper around the figure alone, so the loot and the sign keep their own sizes.
constexpr float kStature = 1.2F;     ///< Factor on the figure's size.
constexpr float kChestHeight = 2.5F;
/// The arresting unit stops close to the root, and would hide a leader who stood on it.
constexpr float kStepBack = 2.6F;

void MoneyBag(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] {
        m.Sides(8)
            .Paint(Hex(0xE6CF9A))
            .Lathe({}, {{0.7F, 0}, {1.1F, 0.6F}, {0.9F, 1.4F}, {0.3F, 1.9F}, {0.6F, 2.4F}, {0, 2.3F}});
        m.Paint(kRed).Cylinder({0, 1.9F, 0}, 0.4F, 0.2F);
        // At height 1 the bag's profile is about 1 wide from the axis, so 1.06 puts the disc just
        // in front of the cloth. The side narrows by 0.2 over a rise of 0.8, about 14 degrees,
        // hence a turn of 76 and not 90.
        m.Paint(kBrass).Disc(At(0, 1, 1.06F).Turned(76, 0, 0), 0.42F);
    });
}

void Throne(MeshBuilder& m) {
    const Color velvet = Hex(0xC9304A);
    // The velvet lies 0.03 above the brass so that the two don't flicker, and its smaller radius
    // leaves a rim of 0.4.
    m.Sides(20).Paint(kBrass).Disc({0, 0.1F, 0.4F}, 3.7F).Paint(velvet).Disc({0, 0.13F, 0.4F}, 3.3F);
    m.Group({0, 0, -2.5F}, [&] {
        m.Paint(kBrass).Extrude({0, 0, -0.4F},
                                {{-2.3F, 0}, {-2.6F, 6.8F}, {-1.2F, 6}, {0, 7.4F}, {1.2F, 6}, {2.6F, 6.8F}, {2.3F, 0}},
                                0.5F);
        m.MirrorX([&] { Stand(m, {2.2F, 0, 0.4F}, {0.7F, 2.6F, 1.6F}); });
        Stand(m.Paint(velvet), {}, {3.7F, 5.5F, 0.5F});
        // Still velvet: a paint stays in force until the next one, so the order of these calls
        // decides the colours.
        Stand(m, {0, 0, 0.5F}, {3.7F, 1.6F, 1.2F});
    });
}

void LootModel(MeshBuilder& m) {
    Throne(m);
    MoneyBag(m, At(-3.8F, 0, -0.6F).Turned(0, 15, 0));
    MoneyBag(m, At(3.7F, 0, -1.2F).Scaled(1.2F, 1.2F, 1.2F));
    MoneyBag(m, At(4.6F, 0, 0.8F).Turned(0, -20, 0).Scaled(0.8F, 0.8F, 0.8F));
    m.Sides(7).Paint(kBrass);
    for (const Vec2& at : {Vec2(-2.4F, 1), Vec2(-3.6F, 1.3F), Vec2(2.6F, 1.2F)})
        m.Cylinder({at.x, 0.15F, at.y}, 0.42F, 0.2F);
}

void RubyModel(MeshBuilder& m) {
    m.Sides(6)
        .Faceted()
        .Gradient(Hex(0xE0245E), Hex(0xFF9DB8))
        .Lathe({}, {{0, -0.9F}, {0.95F, 0.2F}, {0.55F, 0.65F}, {0, 0.65F}});
}

void AddLoot(SceneObject& corner) {
    SceneObject& loot = AddModel(corner, "Loot", CachedMesh("LeaderLoot", LootModel)).Object();
    SceneObject& ruby = AddModel(loot, "Ruby", CachedMesh("Ruby", RubyModel)).Object();
    // Straight above the first money bag, which is 2.4 high. The stone reaches 0.9 below its own
    // origin, so its tip starts at 3.0 and clears the bag by 0.6.
    auto& hover = ruby.SetLocalPosition({-3.8F, 3.9F, -0.6F}).Add<CrystalAnimation>();
    hover.floatSpeed = 2.5F;
    hover.rotateSpeed = 80;
}

void BuildLeader(SceneObject& root) {
    SceneObject& corner = root.AddChild("Corner", -kForward * kStepBack);
    const Figure figure = AddLeaderFigure(corner.AddChild("Stature").SetLocalScale(kStature));
    AddLoot(corner);
    AddLeaderSign(corner, kSignHeight);
    root.Add<HealthComponent>();

    auto& leader = root.Add<RoleEntity>();
    leader.UVRoot = figure.root;
    leader.animator = figure.animator;
    // One object serves as both points. It hangs from the root, so it is 2.6 in front of the
    // leader and not inside his chest.
    leader.watchPoint = leader.hitPoint = root.AddChild("HitPoint", {0, kChestHeight, 0});
}

}  // namespace

Template LeaderTemplate() {
    return {"Unit_President", BuildLeader};
}
