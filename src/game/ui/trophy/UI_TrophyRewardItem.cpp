/*
 * Lays out one arena's section of the trophy road and places the score labels, the progress bar
 * and the player's marker in it. Init fills in the contents at once, but anything that depends on
 * measured heights waits for RefreshUI, which spreads the fitting over several frames. The labels,
 * bar and marker share HeightOfScore, so they agree on where a score lies. Only the section of the
 * player's own arena shows the marker and scrolls the road to it.
 */
#include "game/ui/trophy/UI_TrophyRewardItem.h"

#include "engine/core/NumberText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/tables/ListCell.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/trophy/ArenaArt.h"
#include "game/ui/trophy/UI_TrophyRewardCell.h"
#include "game/ui/trophy/UI_TrophyUnitsCell.h"
#include "game/ui/trophy/View_TrophyPopup.h"
#include "vantor/pages/UIManager.h"

namespace {

// Counted from 0, so this is the fourth child.
constexpr int kUnitsChild = 3;
constexpr float kEntryPadding = 50;  ///< Above and below the entry block's children.
// The way from an arena's last reward to the next arena's entry, of which the upper part lies in the next section.
constexpr float kLastStepHeight = 400;
constexpr float kApproachHeight = 270;    ///< Canvas units.
// The share matches the heights: 0.325 * 400 = 130 units belong to the arena below, and the other
// 270 to the next section. With reward nodes 260 high, 130 is also the distance from the last
// node's middle to its top.
constexpr float kApproachStart = 0.325F;  ///< Share of the trophies between the two, from 0 to 1.

// With 250 trophies, the way from 200 to 300 gives 0.5. The result is not clamped, so it is
// negative before `from` and above 1 past `to`. The two scores must differ, as their difference is
// the divisor.
float ShareOfTheWay(float from, float to) {
    return (static_cast<float>(GameData::Trophy()) - from) / (to - from);
}

void SetHeightAboveBottom(SceneObject& object, float height) {
    UiRect& rect = *object.Get<UiRect>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
}

}  // namespace

// The list must hold at least the entry row, which is read through front() and has no reward cell
// of its own.
void UI_TrophyRewardItem::Init(int playerArena, int arena, const std::vector<int>& rewardIds) {
    const ExcelConfig& tables = ExcelConfig::Instance();
    Object().SetName(Formatted("TrophyRewardItem_{0}", arena));
    trophyLevel = playerArena;
    arenaId = arena;
    scores.clear();
    for (const int id : rewardIds) scores.push_back(tables.trophyReward.At(id).score);

    LoadSpriteInto(img_arena, ArenaArt::PictureAddress(arena));
    const Arena_Entity* row = tables.arena.Get(arena);
    txt_arena->SetText(row ? row->arena_name : "");
    InitMapGroup(tables.trophyReward.At(rewardIds.front()));

    const int rewardCount = static_cast<int>(rewardIds.size()) - 1;
    InitRewardCellCount(rewardCount);
    for (int k = 1; k <= rewardCount; ++k) {
        // The cells run from the top while the ids run upwards from the entry. With three rewards,
        // the first goes to cell 2 and the third to cell 0.
        rewardCells[rewardCount - k]->Init(tables.trophyReward.At(rewardIds[k]), arena);
    }
    StartRoutine(RefreshUI());
}

void UI_TrophyRewardItem::InitMapGroup(const TrophyReward_Entity& entry) {
    txt_trophyRequire->SetText(ToText(entry.score));
    std::vector<int> unitIds = ListCell::Ints(entry.reward_value);
    // The first 0 is dropped as "no unit", so a list of just 0 hides every cell without logging an
    // error.
    if (const auto none = std::ranges::find(unitIds, 0); none != unitIds.end()) unitIds.erase(none);

    const auto cells = unitRoot->GetAllInChildren<UI_TrophyUnitsCell>();
    for (std::size_t j = 0; j < cells.size(); ++j) {
        // Cells beyond the list get null and are hidden quietly. An id that the units table lacks
        // also hides its cell, but is logged.
        const Units_Entity* unit = j < unitIds.size() ? ExcelConfig::Instance().units.Get(unitIds[j]) : nullptr;
        cells[j]->Object().SetActive(unit != nullptr);
        if (unit) {
            cells[j]->Init(unit, UI_TrophyUnitsCell::kNoLevel);
        } else if (j < unitIds.size()) {
            Log::Error("错误的单位ID: {0}", unitIds[j]);
        }
    }
}

void UI_TrophyRewardItem::InitRewardCellCount(int count) {
    SceneObject& column = contentRectTrans->Object();
    const auto cells = column.GetAllInChildren<UI_TrophyRewardCell>();
    rewardCellHeight = column.Child(0).Get<UiRect>()->Height();
    for (int i = count; i < std::ssize(cells); ++i) cells[i]->Object().SetActive(false);
    // Copies are made from the first cell, so the column needs at least one to grow. The list is
    // gathered again afterwards, because `cells` knows nothing of the copies.
    for (auto i = std::ssize(cells); i < count; ++i) Copy(cells.at(0)->Object(), column).SetSiblingIndex(0);
    rewardCells = column.GetAllInChildren<UI_TrophyRewardCell>();
}

// The order matters: the section takes its height from the column, which must first have been
// rebuilt around the fitted entry block. Labels and bar come last because they are placed by those
// final heights.
Routine UI_TrophyRewardItem::RefreshUI() {
    co_await NextFrame();
    FitMapGroup();
    co_await NextFrame();
    FitSection();
    for (SceneObject& line : lineRoot->Children()) line.Destroy();
    co_await NextFrame();
    InitLines();
    RefreshTrophySlider();
}

void UI_TrophyRewardItem::InitLines() {
    for (int k = 0; k < std::ssize(scores); ++k) {
        SceneObject& line = Copy(*lineTemplate, lineRoot);
        line.GetInChildren<Text>()->SetText(ToText(scores[k]));
        SetHeightAboveBottom(line, HeightOfScore(k));
    }
}

void UI_TrophyRewardItem::RefreshTrophySlider() {
    obj_trophyDot->SetActive(arenaId == trophyLevel);
    if (arenaId < trophyLevel) return slider_trophy->SetValue(1);
    // The player is still below this arena, so the bar shows just the approach to its entry, and
    // the marker stays hidden.
    if (arenaId > trophyLevel) return slider_trophy->SetValue(ApproachHeight() / contentRectTrans->Height());

    const float height = MarkerHeight();
    SetHeightAboveBottom(*obj_trophyDot, height);
    // The slider takes a share of the column: a marker at 650 in a column of 1300 fills half the
    // bar.
    slider_trophy->SetValue(height / contentRectTrans->Height());
    txt_trophy->SetText(ToText(GameData::Trophy()));
    StartRoutine(ScrollToTarget());
}

Routine UI_TrophyRewardItem::ScrollToTarget() {
    co_await NextFrame();
    ScrollView& view = *Vantor::UIManager::GetPage<View_TrophyPopup>()->ScrollRect();
    const float road = Object().Parent()->Get<UiRect>()->Height();
    const float window = view.GetRect().Height();
    // Adds the marker's place in the section to the section's place in the road; the sum's size is
    // used as the distance from the road's top.
    const float fromTop = itemRectTrans->AnchoredPosition().y + obj_trophyDot->Get<UiRect>()->AnchoredPosition().y;
    // The scroll position is a share of how far the road can move, which is a window less than its length.
    if (road > window) view.SetScrollPosition((road - std::abs(fromTop) - window / 2) / (road - window));
}

void UI_TrophyRewardItem::FitMapGroup() {
    float height = 0;
    for (const SceneObject& child : mapGroup->Object().Children()) {
        UiRect& part = *child.Get<UiRect>();
        if (child.SiblingIndex() == kUnitsChild) {
            // The units are set below the children before them: with 200 units of height above and
            // a height of 100, y is -50 - 200 - 50 = -300.
            part.SetAnchoredPosition({0, -part.Height() / 2 - height - kEntryPadding});
        }
        height += part.Height();
    }
    mapGroup->SetHeight(height + 2 * kEntryPadding);
    Layout::RebuildNow(contentRectTrans->Object());
}

void UI_TrophyRewardItem::FitSection() {
    contentRectTrans->SetAnchoredPosition(contentRectTrans->Size() / 2.0F);
    itemRectTrans->SetHeight(contentRectTrans->Height());
    // The parent has to stack the sections anew, now that this one's height has changed.
    Layout::RebuildNow(*Object().Parent());
}

/// The middle of the entry block, or of a reward's node.
float UI_TrophyRewardItem::HeightOfScore(int index) const {
    if (index == 0) return mapGroup->Height() / 2;
    // With an entry block of 600 and nodes of 260, index 1 lies at 600 + 130 = 730 and index 2 at
    // 990. Index 0 is the entry itself, which is why half a node is taken off.
    return mapGroup->Height() + rewardCellHeight * (static_cast<float>(index) - 0.5F);
}

// Finds the last score reached and moves on towards the next by the share of trophies earned
// between them. With scores 100, 200 and 300 and 250 trophies, the marker stands midway between
// the second and third heights. Past the last reward it heads for the next arena's entry score,
// and where there is no next arena it stays at the last reward.
float UI_TrophyRewardItem::MarkerHeight() const {
    const int last = static_cast<int>(scores.size()) - 1;
    int passed = 0;
    while (passed < last && scores[passed + 1] <= GameData::Trophy()) ++passed;

    const Arena_Entity* nextArena = ExcelConfig::Instance().arena.Get(arenaId + 1);
    if (passed == last && !nextArena) return HeightOfScore(last);
    const int nextScore = passed < last ? scores[passed + 1] : nextArena->score_range;
    // An arena with only its entry row has no last reward to step from, so it uses the ordinary
    // distance to where a first node would be.
    const float step =
        passed == last && passed > 0 ? kLastStepHeight : HeightOfScore(passed + 1) - HeightOfScore(passed);
    return HeightOfScore(passed) + step * ShareOfTheWay(scores[passed], nextScore);
}

/// How far the bar reaches into an arena that the player has not entered.
float UI_TrophyRewardItem::ApproachHeight() const {
    // Only the arena directly above the player's can be partly filled; those further up stay
    // empty.
    if (arenaId > trophyLevel + 1 || GameData::Trophy() >= scores.front()) return 0;
    const ExcelConfig& tables = ExcelConfig::Instance();
    const int entryScore = tables.arena.At(arenaId).score_range;
    // The row just before this arena's entry is the last reward of the arena below.
    const int lastScore = tables.trophyReward.At(View_TrophyPopup::FirstRowFrom(entryScore) - 1).score;
    const float start = Lerp<float>(lastScore, entryScore, kApproachStart);
    // With a last score of 200 and an entry at 300, the start is 232.5. At 266.25 trophies the
    // share is 0.5 and the bar reaches 135 units; below the start, max() holds it at 0.
    return std::max(ShareOfTheWay(start, entryScore), 0.0F) * kApproachHeight;
}
