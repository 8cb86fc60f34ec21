/*
 * Shows the icon and name of the unit in heroId, which is read anew at each showing, so it must be
 * set first. A tap on the background hides the page.
 */
#include "game/ui/rewards/View_HeroUnlockPopup.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

using Vantor::UIManager;

void View_HeroUnlockPopup::Initialise() {
    const auto close = [] {
        UIManager::HidePage<View_HeroUnlockPopup>();
        NewAudioController::ClickBtn();
    };
    Vantor::Tools::AddButtonEvent(m_btnCloseBg, {this, close}, ButtonTransition::None);
}

void View_HeroUnlockPopup::PlayShowAnimation() {
    Init();
    PlayFeedback(m_FxShow);
    UIManager::OnPageOpened(*this);
}

void View_HeroUnlockPopup::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
}

void View_HeroUnlockPopup::Init() const {
    const Units_Entity* unit = ExcelConfig::Instance().units.Get(heroId);
    // An unknown id keeps the previous icon and name, and the page still opens.
    if (!unit) return;
    LoadSpriteInto(m_imgIcon, CardArt::PortraitAddress(*unit), "无法加载角色图标: ");
    m_txtName->SetText(unit->name);
}
