/*
 * Assembles the merge board: one static mesh for the whole field, and over it a slot object for
 * each cell with its own collider, card holder, feedbacks and drag handler. A wide, thin collider
 * under the slots' tops catches the pointer between and beyond them. BuildBoard then hands the
 * slots' parent and the card template to a NodeManager. The HUD has to be complete before this
 * runs, because every slot's drag handler is given the HUD's sell tip.
 */
#include "content/board/Board.h"

#include "content/Theme.h"
#include "content/board/BoardCard.h"
#include "content/board/BoardShape.h"
#include "content/board/TouchGlow.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeDragHandler.h"
#include "game/board/NodeManager.h"
#include "game/ui/hud/View_GamePage.h"

using namespace BoardShape;

namespace {

constexpr auto kFromHere = FeedbackPlayer::kFromHere;
constexpr Vec2 kCells{BoardGrid::kColumns, kRows};
// World units.
constexpr float kTileGap = 0.45F;
constexpr float kRim = 0.55F;

/// The pointer meets the board this far up, so that a press on a figure's head still takes that figure.
constexpr float kTouchHeight = 1.8F;
/// The outer slots reach this far beyond their tiles, to forgive a drop on the rim.
constexpr float kTouchMargin = 1.5F;
constexpr float kLift = 0.5F;
// Centred at 1.8 - 0.1 = 1.7, the sheet spans 1.65 to 1.75, which leaves it 0.05 below the slots'
// tops at 1.8.
constexpr Vec3 kDragPlane{400, 0.1F, 400};

constexpr Color kTile = Hex(0xA9BFE8);
constexpr Color kOtherTile = Hex(0x98B0DF);
constexpr Color kTouched = Hex(0xFFFFFF, 0.7F);
constexpr Color kWelcoming = Hex(0x1A2550, 0.35F);
constexpr Color kRefusing = Hex(0xEF5A4A, 0.7F);

Vec3 SlotPlace(int slot) {
    // Subtracting half of the last cell's index centres the board on its parent. The three rows
    // get offsets of -1, 0 and 1, and as Span negates them, row 0 lies farthest along z, at 6.8.
    return Span(Vec2(BoardGrid::CellOf(slot)) - (kCells - 1.0F) / 2.0F);
}

/// A slab with round corners, whose top lies at `top`.
void RoundedSlab(MeshBuilder& m, Vec2 size, float corner, float top) {
    // Each corner adds five points over a quarter turn, starting 45 degrees before its diagonal:
    // the corner (1, 1) runs from 0 to 90 degrees. The corners are listed anticlockwise, so the 20
    // points form one continuous outline. The corner radius must not exceed half of the shorter
    // side, or the arcs' centres would cross over.
    constexpr int kStepsPerCorner = 4;
    std::vector<Vec2> outline;
    for (const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const float start = std::atan2(quadrant.y, quadrant.x) - kPi / 4;
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = start + kPi / 2 * static_cast<float>(step) / kStepsPerCorner;
            outline.push_back(quadrant * (size / 2.0F - corner) + Vec2(std::cos(angle), std::sin(angle)) * corner);
        }
    }
    // The quarter turn about x makes the extrusion upright; centred at half its height, the slab
    // rests on 0.
    m.Extrude(At(0, top / 2, 0).Turned(90, 0, 0), outline, top);
}

void Tile(MeshBuilder& m, float top) {
    RoundedSlab(m, kPitch - kTileGap, 0.8F, top);
}

void BoardModel(MeshBuilder& m) {
    const Vec2 field = kCells * kPitch;
    // The wider a slab is, the lower it ends: 0.12, then 0.21, then the tiles at 0.3. This leaves
    // every layer visible as a step.
    RoundedSlab(m.Paint(Theme::kAction), field + 2 * kRim + 0.5F, 1.75F, kTop * 0.4F);
    RoundedSlab(m.Paint(Theme::kPanel), field + 2 * kRim, 1.5F, kTop * 0.7F);
    for (int slot = 0; slot < kSlots; ++slot) {
        const Vec2i cell = BoardGrid::CellOf(slot);
        m.Group(SlotPlace(slot), [&] {
            Tile(m.Paint((cell.x + cell.y) % 2 == 0 ? kTile : kOtherTile), kTop);
            m.Paint(kTile.Lighter(0.35F)).Sides(20).Ring({0, kTop + 0.02F, 0}, 1.25F, 1.5F);
        });
    }
}

/// A clear sheet over the tile, for feedbacks to tint.
SceneObject& AddVeil(SceneObject& slot, std::string name, float height) {
    // All veils share one cached mesh, so whatever differs between slots has to be set on the
    // renderer, as the tint is.
    const MeshPtr mesh = CachedMesh("Board/Veil", [](MeshBuilder& m) { Tile(m, 0.01F); });
    MeshRenderer& veil = AddModel(slot, std::move(name), mesh, Material::Unlit());
    veil.tint = kWhite.WithAlpha(0);
    veil.castShadows = false;
    return veil.Object().SetLocalPosition(kUp * (kTop + height));
}

void AddSlotFeedbacks(LoopNodeEntity& slot) {
    SceneObject& root = slot.Object();
    SceneObject& veil = AddVeil(root, "Veil", 0.03F);
    // Tinting from a colour to the same colour in a loop holds it steady until the feedback is
    // stopped or another one takes over the veil.
    const auto hold = [&](Color color) -> FeedbackPlayer& {
        return AddFeedback(root).Tint(veil, color, color, 1).Loop();
    };
    const auto blink = [&](Color color) -> FeedbackPlayer& {
        return AddFeedback(root).Tint(veil, color, color.WithAlpha(0), 0.3F);
    };
    slot.Fx_Placable = hold(kWelcoming);
    slot.Fx_Unplacable = hold(kRefusing);
    // The fade starts from whatever tint the veil has at that moment, so it can end either of the
    // held colours without a jump.
    slot.Fx_Disappear = AddFeedback(root).Fade(veil, kFromHere, 0, 0.15F);
    slot.Fx_Placed = blink(kWhite);
    slot.FxBlockTrigger = blink(Theme::kGoldText);

    // The touch glow has a veil of its own, 0.02 above the other, so that it and the placing
    // feedbacks don't overwrite each other's tint.
    SceneObject& glow = AddVeil(root, "Glow", 0.05F);
    root.Add<TouchGlow>().glow = AddFeedback(root).Tint(glow, kTouched, kTouched, 1).Loop();
}

void AddTouchArea(SceneObject& slot, Vec2i cell) {
    const auto margin = [](bool isOuter) { return isOuter ? kTouchMargin : 0; };
    const Vec3 half{kPitch.x / 2, 0, kPitch.y / 2};
    // Only sides on the board's edge are widened, so neighbouring slots never overlap. The last
    // row is the one at low z, because Span turns the rows round. A slot in column 0 and row 0,
    // with another column beside it, spans x from -4.55 to 3.05 and z from -3.4 to 4.9.
    const Vec3 low = -half - Vec3(margin(cell.x == 0), 0, margin(cell.y == kRows - 1));
    const Vec3 high = half + Vec3(margin(cell.x == BoardGrid::kColumns - 1), kTouchHeight, margin(cell.y == 0));
    slot.Add<BoxCollider>(high - low, (low + high) / 2.0F);
}

void AddSlot(SceneObject& nodeRoot, int index, Ref<SceneObject> sellTip) {
    SceneObject& root = nodeRoot.AddChild("Slot" + std::to_string(index), SlotPlace(index));
    AddTouchArea(root, BoardGrid::CellOf(index));
    auto& slot = root.Add<LoopNodeEntity>();
    slot.BuildingParent = root.AddChild("Holder", kUp * kTop);
    AddSlotFeedbacks(slot);

    auto& handler = root.Add<NodeDragHandler>();
    handler.dragHeight = kLift;
    handler.enableSell = true;
    handler.sellTip = sellTip;
}

}  // namespace

SceneObject& BuildBoard(SceneObject& scene, const View_GamePage& hud) {
    SceneObject& display = scene.AddChild("PlayerSoldierNode");
    SceneObject& nodeRoot = display.AddChild("NodeRoot");
    AddMesh(nodeRoot, CachedMesh("Board", BoardModel)).castShadows = false;
    // Just under the slots' tops, so that they are hit first and a held card keeps its height as it leaves them.
    nodeRoot.Add<BoxCollider>(kDragPlane, kUp * (kTouchHeight - kDragPlane.y));
    // The tip is found by the name that AddSellZone gives it in the bottom bar, so both names have
    // to change together.
    const Ref<SceneObject> sellTip = hud.Object().FindDescendant("SellTip");
    for (int slot = 0; slot < kSlots; ++slot) AddSlot(nodeRoot, slot, sellTip);

    // The manager hangs on the scene rather than on the display, so hiding the board does not
    // deactivate it.
    auto& board = scene.AddChild("NodeManager").Add<NodeManager>();
    board.NodeRoot = nodeRoot;
    board.barrackTemplate = BoardCardTemplate();
    return display;
}
