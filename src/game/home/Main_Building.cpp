/*
 * Shows a building's levels and plays the rise of the next one as bricks are paid. SetNext makes
 * it selectable, OpenConstruction picks the mask to raise, and FillBuilding queues tweens on that
 * mask which play one at a time. A fill that reaches 1 ends in LevelUp, which passes the turn to
 * the next building through Main_PlayerBase.
 */
#include "game/home/Main_Building.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/camera/CameraController_New.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/Main_PlayerBase.h"
#include "game/ui/overhead/UINodeMainBuilding.h"
#include "game/ui/rewards/View_BuildingPage.h"
#include "game/ui/rewards/View_HeroUnlockPopup.h"
#include "vantor/pages/UIManager.h"

using Vantor::UIManager;

namespace {

constexpr float kFillSeconds = 0.1F;  ///< For each step of the bar.
constexpr int kNoUnit = -1;

void AnnounceUnlockedUnit() {
    const auto& units = ExcelConfig::Instance().units;
    // Relies on the saved BuildingIndex already counting the building just finished. Only the
    // first unit with that unlock value is announced.
    const auto unit = std::ranges::find(units, GameData::BuildingIndex(), &Units_Entity::unlock);
    if (unit == units.end() || unit->id == kNoUnit) return;
    UIManager::GetPage<View_HeroUnlockPopup>()->heroId = unit->id;
    UIManager::ShowPage<View_HeroUnlockPopup>();
}

}  // namespace

void Main_Building::Init(int builtLevel, int index, bool isShowSingle) {
    level = builtLevel;
    m_index = index;
    m_isSingleShow = isShowSingle;
    Refresh(level);
    uiNode->ShowLevel(level);
}

void Main_Building::Refresh(int shownLevel) const {
    for (int modelLevel = 1; modelLevel <= ModelCount(); ++modelLevel) {
        // At level 2, a single show displays model 2 alone, the other mode models 1 and 2. Level 0
        // shows none.
        const bool isShown = m_isSingleShow ? modelLevel == shownLevel : modelLevel <= shownLevel;
        ModelOf(modelLevel).SetActive(isShown);
        if (isShown) SetFill(modelLevel, 1);
    }
}

void Main_Building::SetFill(int modelLevel, float value) const {
    ModelOf(modelLevel).Find(mask)->SetLocalScale({1, value, 1});
}

void Main_Building::SetNext(const Building_Entity& data) {
    m_canSelect = true;
    uiNode->ShowPrice(data.cost - GameData::BuildingCache());
    if (data.level <= ModelCount()) {
        // The new model takes the place of the one before it; level 1 has none to hide.
        if (m_isSingleShow && data.level != 1) ModelOf(data.level - 1).SetActive(false);
        ModelOf(data.level).SetActive(true);
        SetFill(data.level, 0);
    }
    // The casts avoid integer division, which would turn a partial payment into 0. With a cost of
    // 200 and 50 paid, the price shown is 150 and the mask stands at 0.25.
    FillBuildingFromSave(static_cast<float>(GameData::BuildingCache()) / static_cast<float>(data.cost));
}

void Main_Building::FillBuildingFromSave(float value) const {
    if (level < ModelCount()) SetFill(level + 1, value);
}

void Main_Building::OpenConstruction() {
    if (!m_canSelect) return;
    if (ExcelConfig::Instance().building.Count() < GameData::BuildingIndex() + 1) {
        Log::Info("没有更多建筑可以建造");
        return;
    }
    if (m_isUpgrading || level >= ModelCount() || GameData::Brick() == 0) return;

    CameraController_New::Instance().SwitchMainBuildingCamera(m_index);
    tweens.clear();
    // FillBuilding dereferences this mask, so construction has to be opened before the first fill.
    m_mask = ModelOf(level + 1).Find(mask);
    m_isUpgrading = true;
    UIManager::ShowPage<View_BuildingPage>();
}

void Main_Building::FillBuilding(float endValue) {
    // Clamped, because a fill may arrive without an ExpectFill before it.
    expectedFills_ = std::max(expectedFills_ - 1, 0);
    const auto finish = [this, endValue] { OnTweenFinish(endValue); };
    // Created paused, so that a fill arriving during another waits its turn.
    tweens.push_back(Tween::ScaleY(*m_mask, endValue, kFillSeconds).Pause().OnComplete(finish));
    if (!m_curTween.IsActive()) PlayNextFill();
}

void Main_Building::PlayNextFill() {
    m_curTween = tweens.front().Play();
}

// With the queue empty but fills still expected, m_isUpgrading stays set and OpenConstruction
// refuses to start again. Once none are expected, the page closes only if the bricks have run out,
// or if the level is complete.
void Main_Building::OnTweenFinish(float value) {
    tweens.pop_front();
    m_curTween = {};
    if (!tweens.empty()) {
        PlayNextFill();
    } else if (expectedFills_ == 0) {
        m_isUpgrading = false;
        if (value < 1 && GameData::Brick() == 0) ClearUpgrade();
    }
    if (value >= 1) LevelUp();
}

void Main_Building::LevelUp() {
    uiNode->ShowLevel(++level);
    ClearUpgrade();
    AnnounceUnlockedUnit();
    m_isUpgrading = false;
    Main_PlayerBase::Instance().ShowNextBuilding();
}

// Being static, it leaves m_isUpgrading to its callers.
void Main_Building::ClearUpgrade() {
    UIManager::HidePage<View_BuildingPage>();
    CameraController_New::Instance().SwitchMainBuildingCamera(Main_PlayerBase::kOverviewCamera);
}

void Main_Building::OnDestroy() {
    // The callbacks capture this, so no tween may outlive the building.
    for (const Tween& tween : tweens) tween.Kill();
    tweens.clear();
}
