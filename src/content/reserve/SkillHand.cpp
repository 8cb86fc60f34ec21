/*
 * Builds the hand of skill cards on the HUD and, in the world, the circle that marks where a skill
 * would land. A card has two complete faces and the aim has two complete circles; in both cases
 * the states are prepared here and a change only switches objects on or off.
 */
#include "content/reserve/SkillHand.h"

#include "content/widgets/Kit.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/controls/UI_SkillCard.h"
#include "game/ui/controls/UI_SkillCardManager.h"

namespace {

constexpr int kViews = 5;
constexpr Vec2 kViewSize{176, 200};

// The parts of one face that UI_SkillCard needs; they belong to the scene, and this only refers to
// them.
struct Face {
    SceneObject& root;
    Image& icon;
    Text& count;
};

Face AddFace(SceneObject& card, const char* name, Color color, Color iconTint) {
    Image& plate = Plate(card, name, Fill(), color);
    Image& icon = Picture(plate, "Icon", "", Fill({18, 14, 18, 46}), iconTint);
    Image& tag = Pill(plate, "Tag", Around(Align::kBottom, {0, 16}, {110, 58}));
    return {plate.Object(), icon, Label(tag, "Count", "0", Fill(), Theme::Type(38))};
}

void AddView(Holder row) {
    SceneObject& root = Node(row, Formatted("Card{}", row->ChildCount()), Sized(kViewSize.x, kViewSize.y));
    PopIn(root);
    auto& card = root.Add<UI_SkillCard>();
    const Face inactive = AddFace(root, "Inactive", Theme::kMuted, Theme::kMuted);
    card.inactiveBtn = inactive.root;
    card.icon2 = inactive.icon;
    card.count2 = inactive.count;
    const Face active = AddFace(root, "Active", Theme::kBlue, kWhite);
    // A card starts on its inactive face. Each face has its own icon and count, so a new value has
    // to reach both sets of fields, or the card will show the old one after a switch.
    card.activeBtn = Hidden(active.root);
    card.icon = active.icon;
    card.count1 = active.count;
}

SceneObject& AddCircle(SceneObject& parent, const char* name, Color color) {
    constexpr Vec3 kAboveTheFloor{0, 0.3F, 0};
    // The meshes are cached by name and carry no colour, so both circles share them and differ
    // only in material. The rim is a ring from 0.9 to 1 with a dot in the middle. Its four bars
    // are 0.34 long and centred at 0.74, so they run from 0.57 to 0.91 and just meet the ring.
    const MeshPtr rim = CachedMesh("SkillAim/Rim", [](MeshBuilder& m) {
        m.Sides(40).Ring({}, 0.9F, 1).Disc({}, 0.08F);
        m.Around(4, [&] { m.Plane({0, 0, 0.74F}, {0.08F, 0.34F}); });
    });
    // Lies 0.05 below the rim, since two surfaces at the same height would flicker.
    const MeshPtr disc = CachedMesh("SkillAim/Disc", [](MeshBuilder& m) { m.Sides(40).Disc({0, -0.05F, 0}, 1); });
    SceneObject& circle = parent.AddChild(name, kAboveTheFloor);
    AddModel(circle, "Rim", rim, Material::Unlit(color)).castShadows = false;
    AddModel(circle, "Disc", disc, Material::Unlit(color.WithAlpha(0.3F))).castShadows = false;
    return circle;
}

}  // namespace

void BuildSkillHand(SceneObject& root) {
    auto& row = Row(Put(root, DockBottom(kViewSize.y, 300, Theme::kMargin)), 16, Align::kLeft);
    for (int i = 0; i < kViews; ++i) AddView(row);
    root.Add<UI_SkillCardManager>().cardRoot = root;
}

void BuildSkillAim(SceneObject& root) {
    SceneObject& looks = root.AddChild("Looks");
    // Exactly one circle is active at the start, the one for bare ground.
    AddCircle(looks, "OverBoard", Theme::kGo).SetActive(false);
    AddCircle(looks, "OverGround", Theme::kDanger);
}
