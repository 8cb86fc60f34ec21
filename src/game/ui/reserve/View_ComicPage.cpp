/*
 * Plays the comic with game time stopped and enables the close button after the clip's length.
 * Initialise measures the clip once, and hiding the page gives the time scale back.
 */
#include "game/ui/reserve/View_ComicPage.h"

#include "engine/motion/Animator.h"
#include "game/services/NewAudioController.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/ComponentExtensions.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::UIManager;

void View_ComicPage::Initialise() {
    m_aniLength = Vantor::Tools::GetAnimatorLength(*m_ani, kClip);
    Vantor::Tools::AddButtonEvent(m_btnClose, {this, &View_ComicPage::Close});
}

void View_ComicPage::PlayShowAnimation() {
    pause_.Begin();
    Vantor::Tools::PlayTriggerAni(m_ani, kShowTrigger);
    // Must ignore the time scale: the pause has set it to 0, and a scaled delay would never run
    // out.
    Vantor::DelayNoTimeScale(*this, m_aniLength, [this] { m_btnClose->SetEnabled(true); });
    UIManager::OnPageOpened(*this);
}

void View_ComicPage::PlayHideAnimation() {
    pause_.End();
    UIManager::OnPageClosed(*this);
}

void View_ComicPage::Close() {
    UIManager::HidePage<View_ComicPage>();
    NewAudioController::ClickBtn();
}
