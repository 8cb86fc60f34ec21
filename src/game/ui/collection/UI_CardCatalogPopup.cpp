/*
 * Shows one card in detail and buys its next level. Init opens the page and fixes the list that
 * the arrows walk, then RefreshSelf redraws everything from cardId. UpgradeCard checks and pays at
 * once, while ShowUpgraded redraws after a short delay. CurLevel and NeedGold hold what is on show
 * and are set during RefreshText, whereas CanUpgrade asks the game data afresh. TryHide starts the
 * hide effect, whose end deactivates the object.
 */
#include "game/ui/collection/UI_CardCatalogPopup.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "game/ui/cards/RarityTable.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/Format.h"
#include "vantor/tools/TimeTools.h"

using Vantor::UIManager;
using Vantor::Format::FormatFloat;

namespace {

constexpr float kLevelUpSeconds = 0.4F;  ///< From the payment until the new level shows.
constexpr Color kShortOfGold{1, 0.35F, 0.35F, 1};
constexpr std::string_view kShowValue = "+";
constexpr std::string_view kHideRow = "-1";

View_CollectionPage& CollectionPage() {
    return *UIManager::GetPage<View_CollectionPage>();
}

float DamagePerSecond(const Units_Entity& card, const BaseAttributeData& stats) {
    // Scales the table's dps by how far attack has grown: dps 50 with atk 20 becomes 100 once
    // stats.atk is 40.
    return card.dps * (stats.atk / card.atk);
}

}  // namespace

void UI_CardCatalogPopup::OnCreate() {
    using Vantor::Tools::AddButtonEvent;
    AddButtonEvent(m_btnUpgrade, {this, &UI_CardCatalogPopup::UpgradeCard});
    AddButtonEvent(m_btnClose, {this, &UI_CardCatalogPopup::TryHide});
    AddButtonEvent(m_btnClose2, {this, &UI_CardCatalogPopup::TryHide}, ButtonTransition::None);
    AddButtonEvent(m_btnLeft, {this, &UI_CardCatalogPopup::ShowLeftCard});
    AddButtonEvent(m_btnRight, {this, &UI_CardCatalogPopup::ShowRightCard});
    // Init takes an inactive object to mean a closed popup, so the object stays active until the
    // hide effect is over.
    m_FxHide->onComplete.Add(this, [this] { Object().SetActive(false); });
}

void UI_CardCatalogPopup::PlayShowAnimation() {
    UIManager::OnPageOpened(*this);
}

void UI_CardCatalogPopup::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
}

void UI_CardCatalogPopup::Init(int id) {
    if (!Object().IsActive()) {
        Object().SetActive(true);
        PlayFeedback(m_FxShow);
        isBattleCard = std::ranges::count(GameData::BattleCard(), id) > 0;
        // The list is copied at opening and kept while paging, so a deck card pages through the
        // deck and any other through the collection.
        cardList = isBattleCard ? GameData::BattleCard() : CollectionPage().CollectionCardIds();
    }
    cardId = id;
    RefreshSelf(true);
}

void UI_CardCatalogPopup::UpgradeCard() {
    // What is on show may still be the price of the level before, so the price is looked up again.
    if (!CanUpgrade()) return;
    // Read before the calls below raise the level: moving from level 3 to 4 costs the row of level
    // 3.
    const Card_Entity& price = ExcelConfig::Instance().Card.At(MainManager::Instance().GetCardLevel(cardId));
    NewAudioController::PlayUI("ui_efx_upgrade");
    GameData::UpgradeCard(cardId, price.card_cost);
    GameData::GoldConsume(price.gold_cost);
    MainManager::Instance().OnCardLevelUp(cardId);
    ++CurLevel;
    m_cardCell->PlayLevelUpAni();
    // ShowUpgraded works on whatever cardId is by then, which is another card if the player has
    // paged on meanwhile.
    Vantor::Tools::Delay(kLevelUpSeconds, {this, &UI_CardCatalogPopup::ShowUpgraded});
}

void UI_CardCatalogPopup::TryHide() {
    NewAudioController::ClickBtn();
    CollectionPage().RefreshCells();
    if (!m_FxHide->IsPlaying()) m_FxHide->Play();
}

void UI_CardCatalogPopup::RefreshSelf(bool /*isInit*/) {
    m_cardCell->Init(cardId, true);
    // RefreshText has to precede RefreshBtn, which reads the NeedGold and CurLevel that it sets.
    RefreshText();
    RefreshBtn();
    RefreshArrowBtn();
    RefreshSkill();
}

void UI_CardCatalogPopup::RefreshText() {
    m_txtTitle->SetText(RarityTable::ColoredName(CardRow().rarity));
    m_txtHeroName->SetText(CardRow().name);
    m_txtHeroDesc->SetText(CardRow().desc);
    NeedGold = ExcelConfig::Instance().Card.At(MainManager::Instance().GetCardLevel(cardId)).gold_cost;
    for (const auto cost : {m_coin, m_coinGrey}) cost->SetText(ToText(NeedGold));
    // Collected once, on first use; a second pass would append the same texts again.
    if (m_txtValueBase.empty()) CollectStatTexts();
    RefreshStats();
}

void UI_CardCatalogPopup::RefreshBtn() {
    m_btnUpgrade->Object().SetActive(IsOwned());
    // The cover appears for an owned card that lacks copies or gold, or is at the top level; a
    // card not owned gets neither button nor cover.
    m_btnLock->SetActive(IsOwned() && !CanUpgrade());
    m_goMaxLevel->SetActive(CurLevel >= MainManager::Instance().MaxCardLevel());
    // Below the top level, a white price under the cover tells the player that copies, not gold,
    // are missing.
    m_coinGrey->color = GameData::IsGoldEnough(NeedGold) ? kWhite : kShortOfGold;
}

void UI_CardCatalogPopup::RefreshArrowBtn() {
    m_btnLeft->SetActive(Neighbour(-1) != nullptr);
    m_btnRight->SetActive(Neighbour(1) != nullptr);
}

void UI_CardCatalogPopup::RefreshSkill() {
    for (const auto icon : m_imgBuff) LoadSpriteInto(icon, CardArt::BondIconAddress(cardId));
    for (const auto text : {m_txtBuffGreen, m_txtBuffGrey}) text->SetText(CardRow().desc_skill);
    m_txtBuffGreen->Object().SetActive(IsOwned());
    m_txtBuffGrey->Object().SetActive(!IsOwned());
}

void UI_CardCatalogPopup::SetProperty(int i, std::string_view propertyType, std::string_view value) {
    m_descContent.at(i)->SetActive(propertyType != kHideRow);
    m_txtValueBase.at(i)->SetText(propertyType == kShowValue || propertyType == kHideRow ? value : propertyType);
}

const Units_Entity& UI_CardCatalogPopup::CardRow() const {
    return ExcelConfig::Instance().units.At(cardId);
}

bool UI_CardCatalogPopup::IsOwned() const {
    return GameData::HeroCardData().contains(cardId);
}

bool UI_CardCatalogPopup::CanUpgrade() const {
    const int level = MainManager::Instance().GetCardLevel(cardId);
    if (!IsOwned() || level >= MainManager::Instance().MaxCardLevel()) return false;
    const Card_Entity& price = ExcelConfig::Instance().Card.At(level);
    return GameData::HeroCardData().at(cardId).cardNum >= price.card_cost && GameData::IsGoldEnough(price.gold_cost);
}

const int* UI_CardCatalogPopup::Neighbour(int step) const {
    const auto place = std::ranges::find(cardList, cardId);
    const auto index = place - cardList.begin() + step;
    // The test on place matters: for a card absent from a list of 3, a step of -1 gives index 3 -
    // 1 = 2, which the range test alone would accept.
    return place != cardList.end() && index >= 0 && index < std::ssize(cardList) ? &cardList[index] : nullptr;
}

void UI_CardCatalogPopup::Step(int step) {
    if (const int* id = Neighbour(step)) Init(*id);
}

void UI_CardCatalogPopup::CollectStatTexts() {
    for (const auto row : m_descContent) {
        const SceneObject& texts = row->Child(kTextsChild);
        m_txtValueBase.push_back(texts.Child(0).Get<Text>());
        m_txtValueNext.push_back(texts.Child(1).Get<Text>());
    }
}

void UI_CardCatalogPopup::RefreshStats() {
    const Units_Entity& card = CardRow();
    const MainManager& home = MainManager::Instance();
    const bool hasStats = home.AttributeData().contains(cardId);
    // A card without attribute data is shown at level 1 with the table's base attack and health.
    const BaseAttributeData now = hasStats ? home.AttributeData().at(cardId) : BaseAttributeData{1, card.atk, card.hp};
    CurLevel = now.lv;

    SetProperty(kDamagePerSecond, FormatFloat(DamagePerSecond(card, now)), "");
    SetProperty(kHealth, FormatFloat(now.hp), "");
    SetProperty(kShield, card.shield > 0 ? FormatFloat(card.shield) : kHideRow, "");

    const auto next = CurLevel < home.MaxCardLevel() ? home.SimulateCardLevelUp(cardId) : std::nullopt;
    if (!next) return ShowGains({});
    // The order must match Stat, since ShowGains takes the position as the row; shield has no gain
    // here, so its row shows none.
    ShowGains({DamagePerSecond(card, *next) - DamagePerSecond(card, now), next->hp - now.hp});
}

/// One for each row from the first; the rows beyond them show none.
void UI_CardCatalogPopup::ShowGains(const std::vector<float>& gains) {
    for (std::size_t row = 0; row < m_descContent.size(); ++row) {
        const bool grows = row < gains.size();
        // The gain shows even when the upgrade cannot be paid for; the mark needs both.
        m_descContent[row]->Child(kMarkChild).SetActive(grows && CanUpgrade());
        m_txtValueNext[row]->Object().SetActive(grows);
        if (grows) m_txtValueNext[row]->SetText("+" + FormatFloat(gains[row]));
    }
}

void UI_CardCatalogPopup::ShowUpgraded() {
    m_cardCell->Init(cardId, true);
    // Skill and arrows are left alone, since they depend on ownership and the list, which an
    // upgrade does not change.
    RefreshText();
    RefreshBtn();
    CollectionPage().RefreshCells();
}
