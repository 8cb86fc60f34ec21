/*
 * Drives the display around a board card. `Init` binds it to a building and resets each mark in
 * turn; after that, callers push changes in level, bond, lines, arrow and energy one at a time.
 * The building and the look chosen in `Init` are kept, and the bond and line methods depend on
 * them.
 */
#include "game/ui/overhead/UiNodeBuilding.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"

namespace {

constexpr int kBondedLook = 0;
constexpr int kPlainLook = 1;

}  // namespace

void UiNodeBuilding::Init(NodeEntity& building, int initialEnergy, int maxEnergy) {
    ResetFeedback(fx_buffUp);
    // The order matters: `SetLineState` reads the card id from `m_building`, and `SetBondState`
    // switches children of the look that `ShowLookOf` selects.
    m_building = building;
    ShowLookOf(building.CardId());
    SetBondState(false);
    SetArrowState(false, true);
    SetLineState({});
    m_txtLevel->SetText(ToText(building.Level()));
    LoadSpriteInto(m_imgBuff, CardArt::BondIconAddress(building.CardId()));

    ShowBars(building.IsNeedEnergy(), false);
    // A card that needs no energy has both bars hidden by the line above and skips the fill, so
    // its `maxEnergy` is not used.
    if (building.IsNeedEnergy()) UpdateEnergyFill(initialEnergy, maxEnergy, false);
}

void UiNodeBuilding::ShowLookOf(int cardId) {
    m_curNode = unitRoot->Child(cardId);
    for (SceneObject& look : unitRoot->Children()) look.SetActive(&look == m_curNode.Get());
}

void UiNodeBuilding::UpdateLevel(int level) {
    PlayFeedback(fx_levelUp);
    m_txtLevel->SetText(ToText(level));
}

void UiNodeBuilding::SetBondState(bool isBond) {
    // Must be read before `m_goBuff` is switched, as its old state tells a new bond from a
    // repeated call. The effect plays only when the bond goes from off to on.
    const bool isNewBond = isBond && !m_goBuff->IsActive();
    m_goBuff->SetActive(isBond);
    m_curNode->Child(kBondedLook).SetActive(isBond);
    m_curNode->Child(kPlainLook).SetActive(!isBond);
    if (!isNewBond) return;
    StopFeedback(fx_buffUp);
    PlayFeedback(fx_buffUp);
}

void UiNodeBuilding::SetLineState(const BondLines& isShow) {
    for (std::size_t side = 0; side < isShow.size(); ++side) {
        m_imgLines[side]->tint = NodeManager::GetColor(m_building->CardId());
        m_goLines[side]->SetActive(isShow[side]);
    }
}

void UiNodeBuilding::SetArrowState(bool isShow, bool isClear) {
    m_goArrow->SetActive(isShow);
    // The badge is grey only for (false, false); an arrow or a clear state alone is enough for the
    // live colour.
    m_imgLevel->color =
        NodeManager::GetColor(isShow || isClear ? NodeManager::kLiveBadgeColor : NodeManager::kGreyBadgeColor);
}

void UiNodeBuilding::ResetBuff() {
    for (const auto mark : {adrenaline, ammonBox, bodyArmor, medkit}) mark->SetActive(false);
}

void UiNodeBuilding::ActiveBuff(int buffId) {
    // Marks add up: each call switches on at most one and leaves the others, until `ResetBuff`
    // hides all four.
    if (buffId == CardIds::kAdrenaline) adrenaline->SetActive(true);
    if (buffId == CardIds::kAmmoBox) ammonBox->SetActive(true);
    if (buffId == CardIds::kArmor) bodyArmor->SetActive(true);
    if (buffId == CardIds::kMedkit) medkit->SetActive(true);
}

void UiNodeBuilding::UpdateEnergyFill(int currentEnergy, int maxEnergy, bool isActive) {
    PlayFeedback(fx_getEnergy);
    if (!energyFill) return;
    if (isActive) PlayFeedback(fx_active);
    // Both are cast first, because 3 / 4 in whole numbers would give 0 and not 0.75. `maxEnergy`
    // must not be 0.
    energyPercent = static_cast<float>(currentEnergy) / static_cast<float>(maxEnergy);
    energyFill->fillAmount = energyPercent;
}

void UiNodeBuilding::UpdateCDFill(float cdPercent) {
    if (cdFill) cdFill->fillAmount = cdPercent;
}

void UiNodeBuilding::ShowBars(bool energy, bool coolDown) {
    if (energyFill) energyFill->Object().SetActive(energy);
    if (cdFill) cdFill->Object().SetActive(coolDown);
}
