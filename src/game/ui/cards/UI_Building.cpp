/*
 * Shows a card in a view that can be filled again and again. `Init` brings the view back to its
 * home, sets the level and loads the art only for a new card. The home matters because a drag
 * moves the view to another parent.
 */
#include "game/ui/cards/UI_Building.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "game/ui/cards/RarityTable.h"
#include "game/ui/cards/UI_BuildingFrame.h"
#include "vantor/assets/AssetsManager.h"

void UI_Building::RestoreSize() const {
    StopFeedback(fx_bigger);
    StopFeedback(fx_smaller);
    PlayFeedback(fx_normal);
}

void UI_Building::Init(int id, int level, bool showTextShort) {
    Object().SetActive(true);
    highlightFrame->SetActive(false);
    // An index of -1 means that no home is noted yet. Later calls must not note it again, since
    // the view may then be away from it.
    if (siblingIndex < 0) RememberHome();
    if (Object().Parent() != uiRoot) ReturnHome();
    lastNode = currentNode = nullptr;
    ShowLevel(level, showTextShort);
    // `DragCompleted` sets the id to 0, so even the same card loads its art again, which also
    // shows the hidden icon.
    if (std::exchange(cardId, id) != id) LoadArt();
}

void UI_Building::RememberHome() {
    uiRoot = Object().Parent();
    siblingIndex = Object().SiblingIndex();
    originalPos = Object().LocalPosition();
}

void UI_Building::ReturnHome() {
    // The parent comes first, because the index and the local position are relative to it.
    Object().SetParent(uiRoot).SetSiblingIndex(siblingIndex).SetLocalPosition(originalPos);
}

void UI_Building::ShowLevel(int level, bool showTextShort) {
    m_goLevelShort->SetActive(showTextShort);
    m_goLevelLong->SetActive(!showTextShort);
    if (!showTextShort) {
        m_txtLevelLong->SetText(Formatted("Lv.{0}", level));
    } else if (buildingLevelText) {
        // `DragCompleted` hides this text, so it has to be shown again.
        buildingLevelText->Object().SetActive(true);
        buildingLevelText->SetText(ToText(level));
    }
}

void UI_Building::LoadArt() {
    const Units_Entity& row = ExcelConfig::Instance().units.At(cardId);
    const auto showArt = [this](const Sprite* art) {
        // Shown even if the load failed, with the sprite the icon had before.
        icon->Object().SetActive(true);
        if (art) icon->sprite = art;
    };
    icon->Object().SetActive(false);
    Vantor::AssetsManager::LoadAssetAsync<Sprite>(CardArt::PortraitAddress(row), {this, showArt});
    LoadSpriteInto(cardRarityImage, RarityTable::FrameAddress(row.rarity));
}

void UI_Building::ShowStar(int level) {
    if (!starRoot) return;
    starRoot->SetActive(true);
    // Indices start at 0, so level 2 shows the stars 0 and 1, and level 0 hides them all.
    for (SceneObject& star : starRoot->Children()) star.SetActive(star.SiblingIndex() < level);
}

void UI_Building::SetClickTimes(int times) {
    clickTimes = times;
    // `buildingPrice` must already hold the price to show.
    if (buildingFrame) buildingFrame->SetPrice(buildingPrice);
}
