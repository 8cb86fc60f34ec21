/*
 * Walks through the home tabs and popups and calls `look` once at each, after a wait in which the
 * page can open. Tabs and the trophy popup are reached by tapping, the other popups by a direct
 * call, and a tap closes each popup again. The order matters, as each step starts from the page
 * that the last one left.
 */
#include "bench/HomeTour.h"

#include "bench/TapWhenReady.h"
#include "engine/ui/Button.h"
#include "game/data/CardIds.h"
#include "game/home/MainManager.h"
#include "game/ui/collection/UI_CardCatalogPopup.h"
#include "game/ui/ranking/View_NameAvatarPopup.h"
#include "game/ui/rewards/View_RewardPage.h"
#include "game/ui/shell/View_MainPage.h"
#include "game/ui/shell/View_MenuPage.h"
#include "game/ui/shell/View_SettingPage.h"
#include "game/ui/trophy/View_TrophyPopup.h"
#include "playtest/bot/ShownPage.h"

using Vantor::UIManager;

namespace {

constexpr float kOpeningSeconds = 3;
constexpr int kPackKinds = 4;
constexpr int kPackCopies = 10;

class Tour {
public:
    // Keeps references only, so the driver and the function must outlive the tour.
    Tour(Driver& driver, const std::function<void()>& look) : driver_(driver), look_(look) {}

    void Tap(Aim aim) {
        TapWhenReady(driver_, aim);
        driver_.Wait(kOpeningSeconds);
    }

    void VisitTab(View_MenuPage::Tab tab) {
        Tap(ShownPage<View_MenuPage>()->Btns()[tab]->Child(0));
        look_();
    }

    /// For a popup that has just been opened.
    template <class Page, class CloseButton>
    void Visit(CloseButton Page::*close) {
        driver_.Wait(kOpeningSeconds);
        look_();
        // The button is looked up on the page shown now, so that popup must be open by this point.
        Tap((*ShownPage<Page>()).*close);
    }

private:
    Driver& driver_;
    const std::function<void()>& look_;
};

}  // namespace

void TourHomePages(Driver& driver, const std::function<void()>& look) {
    Tour tour(driver, look);
    tour.VisitTab(View_MenuPage::kCollection);
    UIManager::GetPage<UI_CardCatalogPopup>()->Init(CardIds::kShield);
    tour.Visit(&UI_CardCatalogPopup::m_btnClose);
    tour.VisitTab(View_MenuPage::kLeaderboard);
    tour.VisitTab(View_MenuPage::kHome);

    // This tap already waits for the popup, and `Visit` waits once more before it looks.
    tour.Tap(ShownPage<View_MainPage>()->m_btn1Trophy);
    tour.Visit(&View_TrophyPopup::closeBtn);
    UIManager::ShowPage<View_SettingPage>();
    tour.Visit(&View_SettingPage::m_btnClose);
    UIManager::ShowPage<View_NameAvatarPopup>();
    tour.Visit(&View_NameAvatarPopup::m_btnOk);
    MainManager::Instance().ClaimCard(kPackKinds, kPackCopies);
    tour.Visit(&View_RewardPage::m_btnClose);
}
