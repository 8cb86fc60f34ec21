#pragma once

#include <array>
#include <string>

/// The addresses that page templates go by.
namespace Vantor::inline Common::UIPaths {

inline constexpr const char* kPageFolder = "Assets/Game/Prefabs/UI/";
inline constexpr const char* kPopupFolder = "Assets/Game/Prefabs/UI/Popup/";
inline constexpr const char* kCardCatalogPopup = "Assets/Game/Prefabs/UI/Popup/UI_CardCatalogPopup.prefab";

/// The pages that have an address in the page folder.
inline constexpr std::array kPageNames{
    "View_CardCatalogPage",   "View_EnhancePage",        "View_TutorialPage",  "View_SettingPage",
    "View_HeroUnlockPage",    "View_RewardPage",         "View_EnemyInfoPage", "View_RewardPage2",
    "View_SettlementWinPage", "View_SettlementLosePage", "View_GamePage",      "View_LevelUpPage",
    "View_SellPage"};

inline std::string GetUIPagePath(const std::string& name) {
    return kPageFolder + name + ".prefab";
}
inline std::string GetPopupUIPath(const std::string& name) {
    return kPopupFolder + name + ".prefab";
}

}  // namespace Vantor::inline Common::UIPaths
