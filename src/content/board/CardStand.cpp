/*
 * Builds the models under a board card from cached meshes and hands their objects to the widget.
 * Each card id gets an inactive parent holding a bonded and a plain look, and each side of a slot
 * gets an inactive half line. Nothing here picks what shows: that is done by switching these
 * objects on and off. The merge ring is built separately, under whichever parent the caller gives.
 */
#include "content/board/CardStand.h"

#include "content/Theme.h"
#include "content/board/BoardShape.h"
#include "content/units/Figures.h"
#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/NodeManager.h"
#include "game/ui/overhead/UiNodeBuilding.h"

namespace {

// World units.
constexpr float kRadius = 1.95F;
constexpr float kHeight = 0.36F;
constexpr int kSides = 20;
constexpr float kLineWidth = 1.6F;
/// A dark edge lets even the palest bond stand out from the tiles.
constexpr float kEdgeShade = 0.55F;

void PlainStand(MeshBuilder& m, Color color) {
    // The faces on top lie 0.01 above the cylinder's cap, since surfaces at the same height would
    // flicker.
    m.Sides(kSides).Paint(Theme::kPanel).Cylinder({0, kHeight / 2, 0}, kRadius, kHeight);
    m.Paint(Hex(0xDCE6FA)).Disc({0, kHeight + 0.01F, 0}, kRadius - 0.5F);
    m.Paint(color.Darker(0.1F)).Ring({0, kHeight + 0.01F, 0}, kRadius - 0.5F, kRadius - 0.2F);
}

void BondedStand(MeshBuilder& m, Color color) {
    // From the middle out: colour to 1.8, white to 2.05, then the cylinder's dark edge to 2.25, so
    // a bonded stand is also wider than a plain one at 1.95.
    m.Sides(kSides).Glow(color.Darker(kEdgeShade)).Cylinder({0, kHeight / 2, 0}, kRadius + 0.3F, kHeight);
    m.Paint(color).Disc({0, kHeight + 0.01F, 0}, kRadius - 0.15F);
    m.Glow(kWhite).Ring({0, kHeight + 0.01F, 0}, kRadius - 0.15F, kRadius + 0.1F);
}

void AddHalo(SceneObject& parent, Color color) {
    SceneObject& object = parent.AddChild("Halo", kUp * 0.1F);
    auto& halo = object.Add<SpriteRenderer>();
    halo.sprite = &Sprite::Glow();
    halo.size = kRadius * 4.6F;
    halo.color = color;
    halo.facing = SpriteRenderer::Facing::Up;
    AddFeedback(object).Pulse(object, 0.16F, 1.3F).Loop().Autoplay();
}

void BuildLook(SceneObject& look, int cardId) {
    const Color color = NodeManager::GetColor(cardId);
    const auto add = [&](const char* name, void (*stand)(MeshBuilder&, Color)) -> SceneObject& {
        // The colour is baked into the mesh, so the key needs the card id as well as the look's
        // name.
        const MeshPtr mesh =
            CachedMesh(Formatted("Stand/{}/{}", name, cardId), [&](MeshBuilder& m) { stand(m, color); });
        return AddModel(look, name, mesh).Object();
    };
    // The halo hangs under the bonded model, so it shows and hides with it.
    AddHalo(add("Bonded", BondedStand), color);
    add("Plain", PlainStand);
}

/// Each card draws its half of a line, as far as the edge of its slot.
MeshRenderer& AddLine(SceneObject& parent, Vec2i side) {
    const MeshPtr mesh = CachedMesh("Stand/Line", [](MeshBuilder& m) {
        // The mesh is one unit long from the origin along z, so scaling z alone sets the length
        // and keeps the width: a reach of 3 gives a scale of 3.
        m.Glow(kWhite.Darker(kEdgeShade)).Box({0, 0.09F, 0.5F}, {kLineWidth, 0.18F, 1});
        m.Glow(kWhite).Plane({0, 0.2F, 0.5F}, {kLineWidth * 0.7F, 1});
    });
    MeshRenderer& line = AddModel(parent, "Line", mesh);
    line.castShadows = false;
    const Vec3 reach = BoardShape::Span(side) / 2.0F;
    line.Object().SetLocalRotation(LookRotation(reach)).SetLocalScale({1, 1, Length(reach)}).SetActive(false);
    return line;
}

}  // namespace

void AddCardStand(UiNodeBuilding& widget) {
    widget.unitRoot = widget.Object().AddChild("Stands");
    // Takes index 0, so that each later child's index equals its card id, which starts at 1.
    widget.unitRoot->AddChild("None");
    for (int cardId = 1; cardId <= SoldierCount(); ++cardId) {
        BuildLook(widget.unitRoot->AddChild(ToText(cardId)).SetActive(false), cardId);
    }
    // Both widget arrays follow the order of `BoardGrid::kSides`.
    for (std::size_t side = 0; side < BoardGrid::kSides.size(); ++side) {
        widget.m_imgLines[side] = AddLine(widget.Object(), BoardGrid::kSides[side]);
        widget.m_goLines[side] = widget.m_imgLines[side]->Object();
    }
}

void AddMergeRing(SceneObject& parent) {
    constexpr int kPoints = 8;
    const MeshPtr mesh = CachedMesh("Stand/MergeRing", [](MeshBuilder& m) {
        constexpr float kOuter = kRadius + 0.6F;
        m.Sides(kSides).Glow(Theme::kGoldText).Ring({}, kRadius + 0.1F, kOuter);
        m.Around(kPoints, [&] {
            m.Polygon({{-0.5F, 0, kOuter - 0.1F}, {0, 0, kOuter + 0.6F}, {0.5F, 0, kOuter - 0.1F}});
        });
    });
    MeshRenderer& ring = AddModel(parent, "Ring", mesh);
    ring.castShadows = false;
    SceneObject& object = ring.Object().SetLocalPosition(kUp * 0.25F);
    // One loop turns by the gap between two points, 360 / 8 = 45 degrees, so each point ends where
    // its neighbour began and the restart doesn't show; easing would make the speed falter there.
    AddFeedback(object).Turn(object, Vec3(), {0, 360.0F / kPoints, 0}, 0.5F, Ease::Linear).Loop().Autoplay();
    AddHalo(parent, Theme::kGoldText);
}
