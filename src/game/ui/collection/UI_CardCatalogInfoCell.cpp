/*
 * Fills one level row, writing the same texts to both looks and showing the one that fits.
 */
#include "game/ui/collection/UI_CardCatalogInfoCell.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"

void UI_CardCatalogInfoCell::Init(int level, std::string_view description, bool isUnlocked, bool isNeedFx) {
    // Switched off first, so that a reused row plays its effect again.
    m_goUnlockFx->SetActive(false);
    Object().SetActive(true);
    for (const auto text : m_txtLevels) text->SetText(Formatted("Lv.{0}", level));
    for (const auto text : m_txtDescriptions) text->SetText(description);
    m_goUnlockFx->SetActive(isNeedFx);
    m_goLock->SetActive(!isUnlocked);
    m_goUnlock->SetActive(isUnlocked);
}
