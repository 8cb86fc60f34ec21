/*
 * Shows one card and turns presses on it into page or popup actions. Init stores the id, loads the
 * art and then shows either level progress or the unlock condition. A press goes through ShowMenu,
 * which swaps the card, opens the popup or unfolds the small menu. From that menu StartEquip hands
 * the card to the page as the one waiting for a place, and the page answers by calling ShowArrow
 * on the deck cells.
 */
#include "game/ui/collection/UI_CardCatalogCell.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "game/ui/cards/RarityTable.h"
#include "game/ui/collection/UI_CardCatalogPopup.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

namespace {

View_CollectionPage& CollectionPage() {
    return *Vantor::UIManager::GetPage<View_CollectionPage>();
}

}  // namespace

SceneObject& UI_CardCatalogCell::BtnShowPopup() const {
    return m_btnShowPopup->Object();
}

void UI_CardCatalogCell::Init(int cardID, bool isMain) {
    // Stored first, because LoadCardSprite and RefreshInfo read the id from the member.
    m_unitsID = cardID;
    const Units_Entity& card = ExcelConfig::Instance().units.At(cardID);
    m_aniLevelUp->SetActive(false);
    m_txtName->SetText(card.name);
    LoadCardSprite();
    LoadSpriteInto(m_imgRarityBg, RarityTable::FrameAddress(card.rarity));
    if (cornerRarity) cornerRarity->Object().SetActive(false);

    const bool isOwned = GameData::HeroCardData().contains(cardID);
    BtnShowPopup().SetActive(true);
    m_goLock->SetActive(!isOwned);
    m_txtLevel->Object().SetActive(isOwned);
    m_Slider->Object().SetActive(isOwned);
    if (isOwned) {
        RefreshInfo(isMain);
    } else {
        ShowUnlockCondition(card);
    }

    // Without isMain the flag keeps its earlier value, which is why the tip below tests both.
    if (isMain) isCanLevelUp = std::ranges::count(MainManager::Instance().CanLevelUpCards(), cardID) > 0;
    m_tipLevelUp->SetActive(isMain && isCanLevelUp);
}

void UI_CardCatalogCell::RefreshInfo(bool isMain) {
    curLevel_ = isMain ? MainManager::Instance().AttributeData().at(m_unitsID).lv : 1;
    m_txtLevel->SetText(Formatted("Lv.{0}", curLevel_));
    // At the top level this returns before the price lookup, so needExp_ keeps the value it had.
    if (isMain && curLevel_ >= MainManager::Instance().MaxCardLevel()) return ShowProgress(1, "MAX");

    const int copies = GameData::HeroCardData().at(m_unitsID).cardNum;
    needExp_ = ExcelConfig::Instance().Card.At(curLevel_).card_cost;
    // The casts avoid integer division: 3 copies of 10 give 0.3, not 0. Spare copies push the
    // share past 1, as 12 of 10 give 1.2.
    ShowProgress(static_cast<float>(copies) / static_cast<float>(needExp_), Formatted("{0}/{1}", copies, needExp_));
}

void UI_CardCatalogCell::LoadCardSprite() {
    const Units_Entity* card = ExcelConfig::Instance().units.Get(m_unitsID);
    if (card) LoadSpriteInto(m_imgCard, CardArt::PortraitAddress(*card), "无法加载角色卡片图标: ");
}

void UI_CardCatalogCell::ShowMenu() {
    NewAudioController::ClickBtn();
    View_CollectionPage& page = CollectionPage();
    // A shaking cell is a deck card offered for replacement, so this press completes the swap
    // instead of opening a menu.
    if (m_FxShake && m_FxShake->IsPlaying()) return page.SwitchCard(m_unitsID);

    // A press on a cell that is not shaking while a choice is pending cancels that choice and then
    // carries on as usual.
    if (page.ChoosCardId() != View_CollectionPage::kNoCard) page.HideSwitchCardArrow();
    // UnlockedCardIds leaves out the deck, so deck cards and locked cards both go straight to the
    // popup.
    if (std::ranges::count(page.UnlockedCardIds(), m_unitsID) == 0) return ShowPopup();

    m_upgradeBtn->SetActive(isCanLevelUp);
    m_infoBtn->SetActive(!isCanLevelUp);
    m_equipBtn->SetActive(std::ranges::count(page.CollectionCardCells(), Ref(*this)) > 0);
    page.SetCardSortingOrder(*this);
}

void UI_CardCatalogCell::HideMenu() {
    for (const auto button : {m_upgradeBtn, m_infoBtn, m_equipBtn}) button->SetActive(false);
}

void UI_CardCatalogCell::ShowPopup() {
    HideMenu();
    NewAudioController::ClickBtn();
    Vantor::UIManager::GetPage<UI_CardCatalogPopup>()->Init(m_unitsID);
}

void UI_CardCatalogCell::StartEquip() {
    NewAudioController::ClickBtn();
    if (std::ssize(GameData::BattleCard()) < BaseData::MaxBattleCardCount) return;
    HideMenu();
    CollectionPage().ShowSwitchCardArrow(m_unitsID);
}

void UI_CardCatalogCell::ShowArrow(bool isShow) {
    m_arrow->SetActive(isShow);
    if (isShow) {
        ResetFeedback(m_FxShake);
        PlayFeedback(m_FxShake);
    } else {
        StopFeedback(m_FxShake);
        // A shake stopped midway can leave the card turned, so its rotation is put back after the
        // stop.
        BtnShowPopup().SetLocalRotation(Quat());
    }
}

void UI_CardCatalogCell::PlayLevelUpAni() {
    // Switching off first makes the animation start over even if the object is still active from
    // the last level-up.
    m_aniLevelUp->SetActive(false).SetActive(true);
}

// Handlers are added on enabling and removed in OnDisable, so hiding and showing a cell again does
// not stack them and one press acts once.
void UI_CardCatalogCell::OnEnable() {
    using Vantor::Tools::AddButtonEvent;
    AddButtonEvent(m_btnShowPopup, {this, &UI_CardCatalogCell::ShowMenu});
    AddButtonEvent(m_upgradeBtn, {this, &UI_CardCatalogCell::ShowPopup});
    AddButtonEvent(m_infoBtn, {this, &UI_CardCatalogCell::ShowPopup});
    AddButtonEvent(m_equipBtn, {this, &UI_CardCatalogCell::StartEquip});
}

void UI_CardCatalogCell::OnDisable() {
    using Vantor::Tools::RemoveButtonEvent;
    Vantor::Tools::RemoveAllButtonEvent(m_btnShowPopup);
    RemoveButtonEvent(m_upgradeBtn, {this, &UI_CardCatalogCell::ShowPopup});
    RemoveButtonEvent(m_infoBtn, {this, &UI_CardCatalogCell::ShowPopup});
    RemoveButtonEvent(m_equipBtn, {this, &UI_CardCatalogCell::StartEquip});
}

void UI_CardCatalogCell::ShowUnlockCondition(const Units_Entity& card) {
    if (const auto* building = ExcelConfig::Instance().building.Get(card.unlock)) {
        m_txtLockLevel->SetText(Formatted("Unlock at {0} Lv.{1}", building->name, building->level));
    }
}

void UI_CardCatalogCell::ShowProgress(float share, std::string_view text) {
    m_Slider->SetValue(share);
    m_txtSlider->SetText(text);
}
