/*
 * Models the cage as a cached mesh and assembles a prisoner from a scaled figure and a name tag.
 * Role_ArrestEntity receives the figure's root and animator and the tag's avatar and text. The tag
 * starts invisible, and its RollCall decides when it shows.
 */
#include "content/base/Cage.h"

#include "content/base/BaseLayout.h"
#include "content/base/Masonry.h"
#include "content/base/RollCall.h"
#include "content/units/Figures.h"
#include "content/widgets/Canvases.h"
#include "content/widgets/Containers.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiGroup.h"
#include "game/home/Main_PlayerBase.h"
#include "game/home/Role_ArrestEntity.h"

using namespace BasePalette;
using Masonry::Solid;

namespace {

/// Leaves room for a prisoner's belly beyond where he walks.
constexpr float kHalfWidth = Main_PlayerBase::kCageRadius + 3.4F;
constexpr float kPrisonerScale = 1.5F;
constexpr float kBarHeight = 4.2F;
constexpr int kBarsPerSide = 7;

void CageSide(MeshBuilder& m) {
    // Seven bars make eight gaps. The first stands one pitch in from the corner and the last
    // seven, which keeps the bars out of the corner posts.
    constexpr float kPitch = 2 * kHalfWidth / (kBarsPerSide + 1);
    Solid(m, {{0, 0, kHalfWidth}, {2 * kHalfWidth, 0.7F, 0.8F}}, kConcrete);
    Solid(m, {{0, kBarHeight, kHalfWidth}, {2 * kHalfWidth, 0.35F, 0.35F}}, kIron);
    m.Repeat(kBarsPerSide, kRight * kPitch, [&] {
        Solid(m, {{kPitch - kHalfWidth, 0, kHalfWidth}, {0.22F, kBarHeight, 0.22F}}, kIron);
    });
    // One post per side is enough, since the four turns in CageModel bring it to all four corners.
    Solid(m, {{kHalfWidth, 0, kHalfWidth}, {1.2F, kBarHeight + 0.6F, 1.2F}}, kNavy, 0.2F);
    m.Sides(6).Glow(kOrange).Dome({kHalfWidth, kBarHeight + 0.6F, kHalfWidth}, 0.5F);
}

void CageModel(MeshBuilder& m) {
    m.Paint(kSand).Plane({0, 0.05F, 0}, Vec2(2 * kHalfWidth));
    m.Around(4, [&] { CageSide(m); });
    Solid(m, {{0, 0.8F, kHalfWidth - 1}, {6, 0.35F, 1.1F}}, kWood);

    constexpr Vec3 kPadlock{0, 1.4F, -kHalfWidth - 0.3F};
    Solid(m, {kPadlock, {1.8F, 1.5F, 0.6F}}, kYellow, 0.2F);
    // The ring's middle is 0.1 above the lock's top, so its lower half is buried and the rest
    // forms the shackle.
    m.Sides(8).Paint(kPaving).Torus(Placement(kPadlock + kUp * 1.6F).AlongZ(), 0.55F, 0.17F);
}

/// Under his feet: over his head it would hide the building behind the cage.
void AddNameTag(Role_ArrestEntity& prisoner) {
    constexpr float kHeight = 62;
    SceneObject& tag = WorldCanvas(prisoner.Object(), "Tag", {}, Vec2(kHeight), BaseLayout::kUnitSize);
    // RollCall fades this group, so it has to be on the same object.
    tag.Add<UiGroup>().alpha = 0;
    tag.Add<RollCall>();
    Image& plate = Pill(tag, "Plate", Centered({0, kHeight}, {0, -kHeight}), Theme::kPanel);
    Image& tail = Picture(plate, "Tail", "Kit/Tail", Around(Align::kTop, {0, 7}, {40, 26}), Theme::kPanel);
    tail.Object().SetLocalScale({1, -1, 1});
    // Otherwise the row would line the tail up with the avatar and the name.
    tail.GetRect().ignoresLayout = true;
    Row(plate, 6, Align::kCenter, {16, 0, 20, 0}).fitWidth = true;
    prisoner.m_imgAvatar = Picture(plate, "Avatar", "", Sized(46, 46));
    prisoner.m_txtName = InlineLabel(plate, "Name", "", 32);
}

}  // namespace

SceneObject& AddCage(SceneObject& parent, Vec3 place) {
    return AddModel(parent, "Cage", CachedMesh("Base/Cage", CageModel)).Object().SetLocalPosition(place);
}

void BuildPrisoner(SceneObject& root) {
    auto& prisoner = root.Add<Role_ArrestEntity>();
    // The scale goes on the body alone, so the tag under the root keeps its size.
    const Figure figure = AddPrisonerFigure(root.AddChild("Body").SetLocalScale(kPrisonerScale));
    prisoner.m_tsModel = figure.root;
    prisoner.m_ani = figure.animator;
    AddNameTag(prisoner);
}
