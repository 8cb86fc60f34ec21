/*
 * Shows one upgrade step and carries out its purchase. Initialise loads the table row and must run
 * before the texts, the cost or the purchase are used. Whether a step is reached, next or still
 * locked is not stored here but worked out from the saved position, so cells have to be
 * initialised again after it moves. The level-up effects only animate the bar, the covers and the
 * line; they save nothing.
 */
#include "game/ui/enhance/UI_EnhanceCell.h"

#include "engine/core/NumberText.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "vantor/common/ResourcePaths.h"
#include "vantor/event/EventName.h"
#include "vantor/event/EventSystem.h"
#include "vantor/tools/ButtonTools.h"

namespace {

constexpr int kOverall = 0;  ///< The entry of the saved steps that is the ladder's position.

int HighestStep() {
    return GameData::EnhanceData()[kOverall];
}

}  // namespace

void UI_EnhanceCell::OnCreate() {
    for (SceneObject* backdrop : {&m_locktop->Object(), &m_lockdown->Object(), &*m_line}) {
        Vantor::Tools::AddButtonEvent(*backdrop, {this, &UI_EnhanceCell::HideAllUpgradPopup}, ButtonTransition::None);
    }
}

void UI_EnhanceCell::OnEnable() {
    Vantor::EventSystem::AddListener<&UI_EnhanceCell::RefreshGold>(Vantor::EventName::OnGoldChanged, this);
}

void UI_EnhanceCell::OnDisable() {
    Vantor::EventSystem::RemoveListener<&UI_EnhanceCell::RefreshGold>(Vantor::EventName::OnGoldChanged, this);
}

SceneObject& UI_EnhanceCell::Item() const {
    return item->Object();
}

bool UI_EnhanceCell::IsNextStep() const {
    return enhanceId == HighestStep() + 1;
}

bool UI_EnhanceCell::IsReached() const {
    return enhanceId <= HighestStep();
}

void UI_EnhanceCell::Initialise(int index) {
    // The effects move the line, so it is put back to its resting place first.
    SetLineY(0);
    enhanceId = index + 1;
    enhance_Entity = &ExcelConfig::Instance().Enhance.At(enhanceId);
    // An up_type that does not name a member of the enum throws here.
    enhance_UpType = ParseEnum<Enhance_UpType>(enhance_Entity->up_type).value();
    cost = enhance_Entity->cost;
    UpgradePopup->SetActive(false);

    LoadIcons();
    txt_level->SetText(ToText(enhanceId));
    txt_description->SetText(GetDestription());
    ShowProgress();
    UpgradeTip->SetActive(IsNextStep() && GameData::IsGoldEnough(cost));
}

void UI_EnhanceCell::LoadIcons() {
    std::string key = ToText(enhance_UpType);
    // For an unlock, the effect column holds the number of a unit type, which is added to the key
    // so that traps can have icons of their own.
    if (enhance_UpType == Enhance_UpType::Unlock_Trap) {
        key = Formatted("{0}_{1}", key, ToText(static_cast<Units_Type>(static_cast<int>(enhance_Entity->effect))));
    }
    const std::string stem = Vantor::ResourcePaths::UI_ICON_UPGRADE_SKILL + key;
    LoadSpriteInto(item, stem + ".png", "无法加载升级卡片图标: ");
    LoadSpriteInto(item_grey, stem + "_Gray.png", "无法加载升级卡片灰色图标: ");
}

void UI_EnhanceCell::ShowProgress() {
    const bool isReached = IsReached();
    m_slider->SetValue(isReached ? 1 : 0);
    // With step 4 the highest reached, step 3 has both covers off, step 4 has only the lower one
    // off and carries the line, and step 5 has both on.
    m_locktop->fillAmount = enhanceId < HighestStep() ? 0 : 1;
    m_lockdown->fillAmount = isReached ? 0 : 1;
    Item().SetActive(isReached);
    item_color->Child(1).SetActive(isReached);
    item_grey->Object().SetActive(!isReached);
    m_line->SetActive(enhanceId == HighestStep());
}

std::string UI_EnhanceCell::GetDestription() const {
    const std::string gain = ToText(enhance_Entity->effect - BaseEffect());
    // Unlocks and card rewards use the effect as it stands, as a unit id or a number of cards,
    // rather than the gain.
    const int whole = static_cast<int>(enhance_Entity->effect);
    switch (enhance_UpType) {
        case Enhance_UpType::Trap_Atk: return Formatted("All defenses damage +{0}%", gain);
        case Enhance_UpType::Ship_Health: return Formatted("Ship health +{0}", gain);
        case Enhance_UpType::Unlock_Trap: return "Unlock " + ExcelConfig::Instance().units.At(whole).name;
        case Enhance_UpType::Soldier_Attribute: return Formatted("Soldiers all stats +{0}%", gain);
        default: return Formatted("Get {0} defenses cards", whole);
    }
}

/// Effects are totals, so a gain is measured from the step of this type that is owned, or else from the one before.
float UI_EnhanceCell::BaseEffect() const {
    const Tables::Enhance& steps = ExcelConfig::Instance().Enhance;
    // The entry for a type holds the id of the last step bought of that type, as OnClickUpgrade
    // writes it; 0 means none.
    const int owned = GameData::EnhanceData()[static_cast<int>(enhance_UpType)];
    // Say steps 2, 6 and 9 share a type and have effects 10, 25 and 40. With only step 2 owned,
    // step 9 shows a gain of 30. Once reached, it shows 15, measured from step 6.
    if (!IsReached() && owned > 0) return steps.At(owned).effect;

    float before = 0;
    for (const Enhance_Entity& step : steps) {
        // Later matches overwrite earlier ones, so the rows must be in ascending id order for the
        // nearest step below to win. Without a match the base is 0, and the gain is the whole
        // effect.
        if (step.id < enhanceId && step.up_type == enhance_Entity->up_type) before = step.effect;
    }
    return before;
}

std::string UI_EnhanceCell::GetName() const {
    switch (enhance_UpType) {
        case Enhance_UpType::Trap_Atk: return "HERO";
        case Enhance_UpType::Ship_Health: return "CRYSTAL";
        default: return "MONSTER";
    }
}

void UI_EnhanceCell::RefreshGold() {
    // The entity is null until Initialise has run, and the gold may change before that.
    const bool isOpen = enhance_Entity && GameData::Level() >= BaseData::EnhanceUnlockLevel;
    if (IsNextStep()) UpgradeTip->SetActive(isOpen && GameData::IsGoldEnough(cost));
}

void UI_EnhanceCell::OnClickUpgrade() {
    if (!GameData::IsGoldEnough(cost)) return;
    NewAudioController::PlayUI("ui_efx_upgrade");
    // The id is saved twice, as the ladder's position and as the last step of its type. Both come
    // before the gold is spent, so a RefreshGold set off by the spending already sees this step as
    // reached.
    GameData::SetEnhanceData(kOverall, enhanceId);
    GameData::SetEnhanceData(static_cast<int>(enhance_UpType), enhanceId);
    GameData::GoldConsume(cost);
    HideUpgradePopup();
}

void UI_EnhanceCell::HideUpgradePopup() {
    UpgradeTip->SetActive(false);
    UpgradePopup->SetActive(false);
    // Takes off the handler that the ladder added for this offer, so that the button cannot buy
    // the step again.
    Vantor::Tools::RemoveAllButtonEvent(btn_Upgrade);
}

void UI_EnhanceCell::PlayLevelupEffect() {
    // On a step 100 high, the line goes from 0, the middle, up to 50, the top edge. It is hidden
    // there, as the next step shows a line of its own.
    Climb(m_locktop, {0.5F, 1}, {0, Height() / 2}).OnComplete([this] { HideLine(); });
}

void UI_EnhanceCell::PlayLevelupEffect_New() {
    SetLineY(-Height());
    m_line->SetActive(true);
    Climb(m_lockdown, {0, 1}, {-Height(), 0});
}

void UI_EnhanceCell::PlayLevelupEffect2() {
    Object().SetAsLastSibling();
    SetLineY(-Height() / 2);
    // The line stays hidden while the step below plays its half, then appears at this step's
    // bottom edge just as the climb here begins.
    Tween::Delay(*this, kEffectTime, [this] { m_line->SetActive(true); });
    Climb(m_lockdown, {0, 0.5F}, {-Height() / 2, 0}).SetDelay(kEffectTime);
}

/// Draws a cover back while the bar and the line each go from their first value to their second.
Tween UI_EnhanceCell::Climb(Ref<Image> cover, Vec2 bar, Vec2 lineY) {
    // The values are captured by copy because the tween goes on calling this after Climb has
    // returned. `bar` and `lineY` are pairs of start and end, not points.
    const auto show = [this, cover, bar, lineY](float share) {
        cover->fillAmount = 1 - share;
        m_slider->SetValue(Lerp(bar[0], bar[1], share));
        SetLineY(Lerp(lineY[0], lineY[1], share));
    };
    // Linear easing keeps the speed even where the line passes from one step to the next.
    return Tween::Value(*this, 0, 1, kEffectTime, show).SetEase(Ease::Linear);
}

float UI_EnhanceCell::Height() const {
    return Get<UiRect>()->Height();
}

void UI_EnhanceCell::SetLineY(float y) {
    UiRect& line = *m_line->Get<UiRect>();
    line.SetAnchoredPosition({line.AnchoredPosition().x, y});
}
