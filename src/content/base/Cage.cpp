#include "content/base/Cage.h"

#include "content/base/BaseLayout.h"
#include "content/base/Masonry.h"
#include "content/units/Figures.h"
#include "content/widgets/Canvases.h"
#include "content/widgets/Containers.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/Main_PlayerBase.h"
#include "game/home/Role_ArrestEntity.h"

using namespace BasePalette;
using Masonry::Solid;

namespace {

/// Leaves room for a prisoner's belly beyond where he walks.
constexpr float kHalfWidth = Main_PlayerBase::kCageRadius + 2.2F;
constexpr float kBarHeight = 4.6F;
constexpr int kBarsPerSide = 8;

void CageSide(MeshBuilder& m) {
    constexpr float kPitch = 2 * kHalfWidth / (kBarsPerSide + 1);
    Solid(m, {{0, 0, kHalfWidth}, {2 * kHalfWidth, 0.7F, 0.8F}}, kConcrete);
    Solid(m, {{0, kBarHeight, kHalfWidth}, {2 * kHalfWidth, 0.35F, 0.35F}}, kIron);
    m.Repeat(kBarsPerSide, kRight * kPitch, [&] {
        Solid(m, {{kPitch - kHalfWidth, 0, kHalfWidth}, {0.22F, kBarHeight, 0.22F}}, kIron);
    });
    Solid(m, {{kHalfWidth, 0, kHalfWidth}, {1.2F, kBarHeight + 0.6F, 1.2F}}, kNavy, 0.2F);
    m.Sides(6).Glow(kOrange).Dome({kHalfWidth, kBarHeight + 0.6F, kHalfWidth}, 0.5F);
}

void CageModel(MeshBuilder& m) {
    m.Paint(kSand).Plane({0, 0.05F, 0}, Vec2(2 * kHalfWidth));
    m.Around(4, [&] { CageSide(m); });
    Solid(m, {{0, 0.8F, kHalfWidth - 1}, {6, 0.35F, 1.1F}}, kWood);

    constexpr Vec3 kPadlock{0, 1.4F, -kHalfWidth - 0.3F};
    Solid(m, {kPadlock, {1.8F, 1.5F, 0.6F}}, kYellow, 0.2F);
    m.Sides(8).Paint(kPaving).Torus(Placement(kPadlock + kUp * 1.6F).AlongZ(), 0.55F, 0.17F);
}

}  // namespace

SceneObject& AddCage(SceneObject& parent, Vec3 place) {
    return AddModel(parent, "Cage", CachedMesh("Base/Cage", CageModel)).Object().SetLocalPosition(place);
}

void BuildPrisoner(SceneObject& root) {
    auto& prisoner = root.Add<Role_ArrestEntity>();
    const Figure figure = AddPrisonerFigure(root);
    prisoner.m_tsModel = figure.root;
    prisoner.m_ani = figure.animator;

    auto& tag = Row(WorldCanvas(root, "Tag", kUp * 8.6F, {300, 44}, BaseLayout::kUnitSize), 4);
    prisoner.m_imgAvatar = Picture(tag, "Avatar", "", Sized(44, 44));
    prisoner.m_txtName = InlineLabel(tag, "Name", "", Theme::kSmallestText);
}
