#include "content/units/Leader.h"

#include "content/props/PropKit.h"
#include "content/units/Figures.h"
#include "content/units/Signs.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/entities/RoleEntity.h"

using namespace PropKit;

namespace {

constexpr float kSignHeight = 7.5F;
constexpr float kChestHeight = 2.5F;
/// The arresting unit stops close to the root, and would hide a leader who stood on it.
constexpr float kStepBack = 2.6F;

void MoneyBag(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] {
        m.Sides(8)
            .Paint(Hex(0xE6CF9A))
            .Lathe({}, {{0.7F, 0}, {1.1F, 0.6F}, {0.9F, 1.4F}, {0.3F, 1.9F}, {0.6F, 2.4F}, {0, 2.3F}});
        m.Paint(kRed).Cylinder({0, 1.9F, 0}, 0.4F, 0.2F);
        m.Paint(kBrass).Disc(At(0, 1, 1.06F).Turned(76, 0, 0), 0.42F);
    });
}

void LootModel(MeshBuilder& m) {
    MoneyBag(m, At(-3.2F, 0, -1).Turned(0, 15, 0));
    MoneyBag(m, At(3.1F, 0, -1.6F).Scaled(1.2F, 1.2F, 1.2F));
    MoneyBag(m, At(4.2F, 0, 0.3F).Turned(0, -20, 0).Scaled(0.8F, 0.8F, 0.8F));
    m.Sides(7).Paint(kBrass);
    for (const Vec2& at : {Vec2(-2.4F, 1), Vec2(-3.6F, 1.3F), Vec2(2.6F, 1.2F)})
        m.Cylinder({at.x, 0.15F, at.y}, 0.42F, 0.2F);
}

void BuildLeader(SceneObject& root) {
    SceneObject& corner = root.AddChild("Corner", -kForward * kStepBack);
    const Figure figure = AddLeaderFigure(corner);
    AddModel(corner, "Loot", CachedMesh("LeaderLoot", LootModel));
    AddLeaderSign(corner, kSignHeight);
    root.Add<HealthComponent>();

    auto& leader = root.Add<RoleEntity>();
    leader.UVRoot = figure.root;
    leader.animator = figure.animator;
    leader.watchPoint = leader.hitPoint = root.AddChild("HitPoint", {0, kChestHeight, 0});
}

}  // namespace

Template LeaderTemplate() {
    return {"Unit_President", BuildLeader};
}
