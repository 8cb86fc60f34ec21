/*
 * Builds three controls for the HUD. Each builder places its root, adds the game component to it,
 * and fills the component's fields with the pictures, buttons and effects made here. Parts that
 * stand for a state, such as the chosen marker, the two faces of the reverse button or the
 * countdown, are all built up front, so that changing state means switching or filling them and
 * not making new ones.
 */
#include "content/reserve/MatchControls.h"

#include "content/widgets/Kit.h"
#include "engine/core/NumberText.h"
#include "game/ui/controls/UI_GameChooseRoom.h"
#include "game/ui/controls/UI_GameChooseRoomCell.h"
#include "game/ui/controls/UI_ReverseBtn.h"
#include "game/ui/controls/UI_SoldierButton.h"

namespace {

// Six cells of 152 with five gaps of 16 take 992 of the tray's 1040. Another cell would not fit
// without a smaller size or a wider tray.
constexpr int kRoomCells = 6;
constexpr float kRoomCellSize = 152;

void AddRoomCell(Holder row) {
    // The count is read before the new node joins the row, so the names run from Cell0 to Cell5.
    SceneObject& root = Node(row, Formatted("Cell{}", row->ChildCount()), Sized(kRoomCellSize, kRoomCellSize));
    auto& cell = root.Add<UI_GameChooseRoomCell>();
    cell.m_btnPreview = Plate(root, "Preview", Fill()).Object();
    cell.m_imgIcon = Picture(*cell.m_btnPreview, "Icon", "", Inset(18));

    // The marker reaches 6 beyond the cell on each side. The Go button is its child, so both
    // appear and vanish together with m_goSelect.
    Image& marker = Stretched(root, "Chosen", "Kit/Outline", Inset(-6), Theme::kGoldText);
    cell.m_goSelect = marker.Object();
    const Spot above = Around(Align::kTop, {0, 70}, {kRoomCellSize + 12, Theme::kSmallestTarget});
    cell.m_btnSelect = TextButton(marker, "Go", "Go", above, Theme::kGo).Object();
    PopIn(*cell.m_btnSelect);
}

// One picture serves both directions: a scale of -1 in x mirrors it for the anticlockwise arrow.
// That arrow starts active and the clockwise one inactive, so both faces of the reverse button
// begin by showing the same direction.
SceneObject& Arrow(Holder face, bool isClockwise, Color color) {
    Image& arrow = Picture(face, isClockwise ? "Clockwise" : "Anticlockwise", "Icon/Turn", Inset(26), color);
    return arrow.Object().SetLocalScale({isClockwise ? 1 : -1, 1, 1}).SetActive(!isClockwise);
}

Image& Dial(Holder parent, const char* name, Spot spot, Color color) {
    Image& dial = Picture(parent, name, "Kit/Disc", spot, color);
    dial.fill = ImageFill::Clockwise;
    return dial;
}

}  // namespace

void BuildRoomChoice(SceneObject& root) {
    // The root is 130 taller than the tray, which leaves room for the Go button that stands out
    // above a chosen cell.
    Put(root, At(Align::kBottom, {0, 40}, {1040, 400}));
    Image& tray = Panel(root, "Tray", At(Align::kBottom, {}, {1040, 270}));
    Label(tray, "Title", "Where next?", DockBottom(60, 22), Theme::kBody, Theme::kSoftText);
    auto& cells = Row(Node(tray, "Cells", DockTop(kRoomCellSize, 28)), 16);
    for (int i = 0; i < kRoomCells; ++i) AddRoomCell(cells);
    root.Add<UI_GameChooseRoom>().m_cellNode = cells.GetRect();
    AddFeedback(root).Move(tray.Object(), {0, -400, 0}, Vec3(), 0.3F, Ease::OutCubic).Autoplay();
}

void BuildReverseButton(SceneObject& root) {
    auto& toggle = Hidden(Put(root, At(Align::kRight, {-Theme::kMargin, 0}, Vec2(160)))).Add<UI_ReverseBtn>();
    Image& cooling = Picture(root, "Cooling", "Kit/Badge", Fill(), Theme::kMuted);
    toggle.btn_grey = cooling.Object();
    toggle.fillImg = Dial(cooling, "Fill", Inset(12), Theme::kBlue);
    toggle.clockwise2 = Arrow(cooling, true, Theme::kSoftText);
    toggle.anticlockwise2 = Arrow(cooling, false, Theme::kSoftText);

    // Added after the cooling face and just as large, so it covers that face while both are
    // active.
    Image& ready = Picture(root, "Ready", "Kit/Badge", Fill(), Theme::kAction);
    // The effect belongs to the ready face but punches the whole button.
    AddFeedback(ready.Object()).Punch(root, 0.15F, 0.3F).Autoplay();
    toggle.btn = ready.Object();
    toggle.clockwise = Arrow(ready, true, kWhite);
    toggle.anticlockwise = Arrow(ready, false, kWhite);
}

void BuildDeployButton(SceneObject& root) {
    auto& deploy = Put(root, At(Align::kBottomRight, {-50, 330}, Vec2(220))).Add<UI_SoldierButton>();
    deploy.obj_lightFx = Hidden(Sunburst(root, Inset(-90)).Object());
    Image& disc = Picture(root, "Deploy", "Kit/Badge", Fill(), Theme::kAction);
    deploy.btn_deploy = disc.Object().Add<Button>();
    Picture(disc, "Soldier", "IconHeroFullBody/Assault", Fill({16, 4, 16, 28}));
    // The dark countdown is added after the soldier and before the tag, so it dims the picture and
    // leaves the count readable. Dial sets a clockwise fill, which the next line turns round for
    // this button alone.
    deploy.image_fill = Hidden(Dial(disc, "Countdown", Inset(12), Theme::kInk.WithAlpha(0.55F)));
    deploy.image_fill->fill = ImageFill::Anticlockwise;

    Image& tag = Pill(disc, "Tag", Around(Align::kBottom, {0, 6}, {150, 64}));
    deploy.txt_soldierCount = Label(tag, "Count", "0");
    // Neither effect plays by itself, unlike the tray's slide in BuildRoomChoice; the component
    // holds them and decides when they run.
    deploy.fx_show = AddFeedback(root).Scale(root, 0, 1, 0.3F, Ease::OutBack);
    deploy.fx_get = AddFeedback(root).Punch(disc.Object(), 0.15F, 0.3F).Sound("recruit");
}
