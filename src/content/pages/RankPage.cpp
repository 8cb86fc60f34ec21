/*
 * Lays out the leaderboard tab: a badge header, a scrolling board and one separate row docked
 * below it. BuildRankRow is wrapped in a Template and instantiated twice, so the list row and the
 * player's own row share one layout. The builders store what they create in UI_RankingCell and
 * View_RankPage, and leave names, scores and pictures empty for the game code to fill.
 */
#include "content/pages/RankPage.h"

#include "content/pages/HomeColumn.h"
#include "content/widgets/Kit.h"
#include "game/ui/ranking/UI_RankingCell.h"
#include "game/ui/ranking/View_RankPage.h"

namespace {

constexpr float kHeaderHeight = 270;
constexpr float kRowHeight = 128;
// Space the board leaves free at its bottom: the own row is 128 high and sits 54 up, so it ends at
// 182, 18 short of the board.
constexpr float kOwnRowHeight = 200;

void BuildRankRow(SceneObject& root) {
    auto& row = Put(root, Sized(1000, kRowHeight)).Add<UI_RankingCell>();
    Image& plate = Plate(root, "Plate", Fill());
    Stretched(plate, "Gloss", "Kit/Gloss", DockTop(50, 11, 13), kWhite.WithAlpha(0.2F));
    row.m_imgBg = plate;

    SceneObject& marks = Node(plate, "Place", At(Align::kLeft, {20, 0}, Vec2(104)));
    // The medals are added before the number, so under m_rankRoot they are children 0 to 2 and the
    // number is child 3. Keep this order for code that goes by index.
    for (const char* medal : {"Icon/Medal1", "Icon/Medal2", "Icon/Medal3"}) Picture(marks, "Medal", medal);
    row.m_txtRank = Label(marks, "Number", "", Fill(), Theme::Type(56));
    row.m_rankRoot = marks;

    row.m_imgAvatar = Picture(plate, "Avatar", "", At(Align::kLeft, {140, 0}, Vec2(100)));
    row.m_txtName = Label(plate, "Name", "", Fill({264, 0, 290, 0}), Theme::Type(50, Align::kLeft));
    row.m_txtScore = Counter(plate, "Trophies", Icons::kTrophy, At(Align::kRight, {-26, 0}, {236, 74}));
}

void AddHeader(View_RankPage& page, Holder column) {
    SceneObject& header = Node(column, "Header", DockTop(kHeaderHeight));
    const Vec2 badgeAt{-240, 0};
    Sunburst(header, Centered(Vec2(440), badgeAt), Theme::kGoldText.WithAlpha(0.6F));
    page.m_imgTrophy = Picture(header, "Badge", "", Centered(Vec2(236), badgeAt));
    PopIn(*page.m_imgTrophy);
    page.m_txtTrophy =
        Label(header, "League", "", Centered({520, 110}, {180, 30}), Theme::Type(96, Align::kLeft), Theme::kGoldText);
    Label(header, "Title", "Leaderboard", Centered({520, 60}, {180, -50}), Theme::Type(50, Align::kLeft));
}

}  // namespace

void BuildRankPage(SceneObject& root) {
    auto& page = root.Add<View_RankPage>();
    SceneObject& column = TabColumn(root);
    AddHeader(page, column);

    const Template row("Row", BuildRankRow);
    Image& board = Panel(column, "Board", Fill({14, kHeaderHeight, 14, kOwnRowHeight}));
    page.m_content = ScrollList(board, "Players", Fill({0, 8, 0, 14}), 10, {26, 16, 26, 16}).list.Object();
    // This row sits inside the scrolling list, while m_myRank below hangs from the column and
    // stays put when the list scrolls.
    page.m_goRankCell = Instantiate(row, page.m_content);
    page.m_myRank = Instantiate(row, Node(column, "Own", DockBottom(kRowHeight, 54))).Get<UI_RankingCell>();
}
