/*
 * Builds the template for a board card: game logic on the root, and everything visible under a
 * "Body" child. CardGlide sits on that child, so the visuals can lag and lean while the root is
 * already at its true position. The widget's stand, badges and tip are made first, and the
 * feedbacks are then built on the objects stored in the widget's fields. That order matters, as
 * the feedback functions dereference those fields at once.
 */
#include "content/board/BoardCard.h"

#include "content/board/CardGlide.h"
#include "content/board/CardStand.h"
#include "content/effects/UnitEffects.h"
#include "content/widgets/Kit.h"
#include "game/board/NodeEntity.h"
#include "game/board/Node_Barrack.h"
#include "game/ui/overhead/UiNodeBuilding.h"

namespace {

/// Seen from the prepare camera, a unit of these canvases is about as large as one of a page.
constexpr float kUnitSize = 0.029F;
// At 0.029 world units each, 200 canvas units come to 5.8, slightly less than the 6.1 from one
// slot to the next.
constexpr Vec2 kCanvasSize{200, 200};  ///< Canvas units.
constexpr float kStandHeight = 0.37F;  ///< World units.
constexpr Color kDimmed = Hex(0x8A90A8);

/// A figure grows with its level, so that the strong ones can be told at a glance.
float FigureScale(int level) {
    // Level 1 gives 0.97 and level 5 gives 1.33.
    return 0.88F + 0.09F * static_cast<float>(level);
}

Image& AddThinBar(Holder canvas, std::string name, Color color) {
    Image& bar = Stretched(canvas, std::move(name), "Kit/BarFill", Centered({110, 16}, {0, -84}), color);
    // The bar is filled from its left end, so its owner only has to change the filled share and
    // not the width.
    bar.fill = ImageFill::FromLeft;
    return bar;
}

void AddItemMarks(UiNodeBuilding& widget, SceneObject& canvas) {
    // Four marks of 44 without gaps take 176 of the column's 180 units, so a fifth would need a
    // taller column. They gather at the bottom, next to the level badge.
    auto& marks = Column(Node(canvas, "Items", Centered({44, 180}, {-82, 80})), 0, Align::kBottom);
    const auto mark = [&](const char* name, const char* sprite) -> SceneObject& {
        return Hidden(Picture(marks, name, sprite, Sized(44, 44))).Object();
    };
    widget.adrenaline = mark("Adrenaline", "IconBuff/1001");
    widget.ammonBox = mark("AmmoBox", "IconBuff/1002");
    widget.bodyArmor = mark("BodyArmor", "IconBuff/1003");
    widget.medkit = mark("Medkit", "IconBuff/1004");
}

void AddBadges(UiNodeBuilding& widget) {
    SceneObject& canvas = WorldCanvas(widget.Object(), "Badges", {}, kCanvasSize, kUnitSize);
    const BadgeParts level = Badge(canvas, "Level", "1", Centered(Vec2(66), {-62, -36}));
    widget.m_imgLevel = level.disc;
    widget.m_txtLevel = level.label;
    // The arrow is a child of the level's disc, so it follows when the feedbacks scale the badge.
    widget.m_goArrow = Picture(level.disc, "Arrow", "Icon/ArrowUp", Around(Align::kTop, {0, 24}, Vec2(60))).Object();
    Bob(*widget.m_goArrow, 12);
    widget.m_imgBuff = Hidden(Picture(canvas, "Bond", "", Centered(Vec2(58), {62, -38})));
    widget.m_goBuff = widget.m_imgBuff->Object();
    // Both bars occupy the same place on the canvas and differ only in colour, so they would cover
    // each other if both were filled.
    widget.energyFill = AddThinBar(canvas, "Energy", Theme::kGoldText);
    widget.cdFill = AddThinBar(canvas, "CoolDown", Theme::kSoftText);
    AddItemMarks(widget, canvas);
}

void AddLevelUpTip(UiNodeBuilding& widget) {
    // Ring and sign hang under one inactive object, so a single switch shows or hides the whole
    // tip.
    SceneObject& tip = widget.Object().AddChild("LevelUpTip").SetActive(false);
    AddMergeRing(tip);
    SceneObject& canvas = WorldCanvas(tip, "Sign", {}, kCanvasSize, kUnitSize);
    PopIn(Label(canvas, "Label", "Merge", Centered({180, 60}, {14, -74}), Theme::Type(40), Theme::kGoldText));
    widget.levelUpTip = tip;
}

void AddArrivalFeedbacks(NodeEntity& card, UiNodeBuilding& widget) {
    SceneObject& root = widget.Object();
    SceneObject& badge = widget.m_imgLevel->Object();
    // The level is read when the feedback plays, not when it is built, so the card must have its
    // new level before fx_show or Fx_combine starts. The size goes on soldierNode, while the
    // pop-in scales unitRoot and ends at 1. As long as these are separate objects, the animation
    // does not undo the growth.
    const auto grow = [&card] { card.soldierNode->SetLocalScale(FigureScale(card.Level())); };
    widget.fx_show =
        AddFeedback(root).Call(grow).Scale(*widget.unitRoot, 0.3F, 1, 0.3F, Ease::OutBack).Punch(badge, 0.4F, 0.35F);
    widget.Fx_combine = AddFeedback(root)
                            .Call(grow)
                            .Particles(AddStarBurst(root))
                            .Punch(*widget.unitRoot, 0.4F, 0.45F)
                            .Hop(*card.soldierNode, kUp * 2.0F, 0.32F);
    // Only the badge moves here; the figure's new size is applied by the two feedbacks that call
    // grow.
    widget.fx_levelUp = AddFeedback(root).Scale(badge, 2.2F, 1, 0.45F, Ease::OutBack);
    widget.fx_buffUp =
        AddFeedback(root).Scale(*widget.m_goBuff, 0.1F, 1, 0.35F, Ease::OutBack).Flash(*widget.unitRoot, kWhite, 0.4F);
    card.SOUND_Finish = AddFeedback(root).Sound("recruit");
    card.SOUND_Upgrade = AddFeedback(root).Sound("whoosh", 0.6F);
}

void AddDragFeedbacks(NodeEntity& card, UiNodeBuilding& widget) {
    SceneObject& root = widget.Object();
    // The tint ends on the dimmed colour and nothing in this feedback brings it back. Fx_Reset
    // does that by resetting this very player, which is why it is kept by reference; both players
    // are added to the same object.
    FeedbackPlayer& dim = AddFeedback(root).Tint(*widget.unitRoot, kWhite, kDimmed, 0.12F);
    widget.Fx_cannotSelect = dim;
    widget.Fx_canSelect = AddFeedback(root).Punch(*widget.unitRoot, 0.18F, 0.3F);
    widget.Fx_Reset = AddFeedback(root).Call([&dim] { dim.Reset(); });

    SceneObject& energy = widget.energyFill->Object();
    widget.fx_getEnergy = AddFeedback(root).Punch(energy, 0.2F, 0.2F);
    widget.fx_active = AddFeedback(root).Flash(*card.soldierNode, kWhite, 0.3F);
    card.Fx_PowerPro = AddFeedback(root).Flash(*card.soldierNode, Theme::kGoldText, 0.4F);
}

void BuildCard(SceneObject& root) {
    auto& card = root.Add<NodeEntity>();
    card.maxEnergy = 0;
    card.cd = 0;
    root.Add<Node_Barrack>();

    SceneObject& body = root.AddChild("Body");
    body.Add<CardGlide>();
    // The figure is a sibling of the widget, so hops and scaling of the figure leave the badges
    // still. It is raised by the stand's height to keep its feet on top.
    card.soldierNode = body.AddChild("Soldier", kUp * kStandHeight);
    auto& widget = body.AddChild("Widget").Add<UiNodeBuilding>();
    // From here on the order is fixed: the badge, buff and energy objects have to exist before the
    // two feedback functions use them.
    AddCardStand(widget);
    AddBadges(widget);
    AddLevelUpTip(widget);
    AddArrivalFeedbacks(card, widget);
    AddDragFeedbacks(card, widget);
}

}  // namespace

Template BoardCardTemplate() {
    return {"Card", BuildCard};
}
