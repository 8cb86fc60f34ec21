#pragma once

#include <string_view>

/// The keys of the event bus. Only `OnRoleDied` carries an argument: a `Ref` to the dying entity.
namespace Vantor::inline Event::EventName {

inline constexpr std::string_view OnTestEvent = "OnTestEvent";
inline constexpr std::string_view OnGameStart = "OnGameStart";
inline constexpr std::string_view OnMoneyChanged = "OnMoneyChanged";
inline constexpr std::string_view OnBrickChanged = "OnBrickChanged";
inline constexpr std::string_view OnGemChanged = "OnGemChanged";
inline constexpr std::string_view OnGoldChanged = "OnGoldChanged";
inline constexpr std::string_view OnCoinChanged = "OnCoinChanged";
inline constexpr std::string_view OnPhaseChange = "OnPhaseChange";
inline constexpr std::string_view OnRoleDied = "OnRoleDied";
inline constexpr std::string_view OnRoleAttacked = "OnRoleAttacked";
inline constexpr std::string_view OnWeaponAttack = "OnWeaponAttack";
inline constexpr std::string_view OnWeaponHit = "OnWeaponHit";
inline constexpr std::string_view OnWeaponKill = "OnWeaponKill";

}  // namespace Vantor::inline Event::EventName
