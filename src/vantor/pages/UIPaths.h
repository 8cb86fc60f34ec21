/*
 * Holds the asset addresses of page and popup templates, and builds such an address from a bare
 * template name. The constants serve pages known in advance, while the two functions join a
 * folder, a name and the ".prefab" ending at run time. Both routes give the same text for the same
 * template.
 */
#pragma once

#include <array>
#include <string>

/// The addresses that page templates go by.
namespace Vantor::inline Common::UIPaths {

// Ends in a slash, because the name is appended to it directly.
inline constexpr const char* kPageFolder = "Assets/Game/Prefabs/UI/";
inline constexpr const char* kPopupFolder = "Assets/Game/Prefabs/UI/Popup/";

// These addresses are written out in full rather than built from `kPageFolder`, so moving the
// folder means changing both. A new page must also be entered in `kPagePaths` by hand.
inline constexpr const char* kCardCatalogPage = "Assets/Game/Prefabs/UI/View_CardCatalogPage.prefab";
inline constexpr const char* kEnhancePage = "Assets/Game/Prefabs/UI/View_EnhancePage.prefab";
inline constexpr const char* kTutorialPage = "Assets/Game/Prefabs/UI/View_TutorialPage.prefab";
inline constexpr const char* kSettingPage = "Assets/Game/Prefabs/UI/View_SettingPage.prefab";
inline constexpr const char* kHeroUnlockPage = "Assets/Game/Prefabs/UI/View_HeroUnlockPage.prefab";
inline constexpr const char* kRewardPage = "Assets/Game/Prefabs/UI/View_RewardPage.prefab";
inline constexpr const char* kEnemyInfoPage = "Assets/Game/Prefabs/UI/View_EnemyInfoPage.prefab";
inline constexpr const char* kRewardPage2 = "Assets/Game/Prefabs/UI/View_RewardPage2.prefab";
inline constexpr const char* kSettlementWinPage = "Assets/Game/Prefabs/UI/View_SettlementWinPage.prefab";
inline constexpr const char* kSettlementLosePage = "Assets/Game/Prefabs/UI/View_SettlementLosePage.prefab";
inline constexpr const char* kGamePage = "Assets/Game/Prefabs/UI/View_GamePage.prefab";
inline constexpr const char* kLevelUpPage = "Assets/Game/Prefabs/UI/View_LevelUpPage.prefab";
inline constexpr const char* kSellPage = "Assets/Game/Prefabs/UI/View_SellPage.prefab";
// Left out of `kPagePaths`, since it lies in the popup folder.
inline constexpr const char* kCardCatalogPopup = "Assets/Game/Prefabs/UI/Popup/UI_CardCatalogPopup.prefab";

/// The pages that have an address in the page folder.
inline constexpr std::array kPagePaths{kCardCatalogPage,   kEnhancePage,        kTutorialPage,  kSettingPage,
                                       kHeroUnlockPage,    kRewardPage,         kEnemyInfoPage, kRewardPage2,
                                       kSettlementWinPage, kSettlementLosePage, kGamePage,      kLevelUpPage,
                                       kSellPage};

// The name keeps its prefix but not its ending: "View_GamePage" gives the same text as
// `kGamePage`. Nothing here checks that such an asset exists.
inline std::string GetUIPagePath(const std::string& name) {
    return kPageFolder + name + ".prefab";
}
// "UI_CardCatalogPopup" gives the same text as `kCardCatalogPopup`.
inline std::string GetPopupUIPath(const std::string& name) {
    return kPopupFolder + name + ".prefab";
}

}  // namespace Vantor::inline Common::UIPaths
