#pragma once

/// The cards that the rules know by id, and the ranges that tell the kinds apart.
namespace CardIds {

inline constexpr int kShield = 1;
inline constexpr int kAssault = 2;
inline constexpr int kSniper = 3;
inline constexpr int kSuppressor = 4;
inline constexpr int kMedic = 5;
inline constexpr int kGunner = 6;
inline constexpr int kScout = 7;
inline constexpr int kBandit = 8;
inline constexpr int kConcussor = 9;
inline constexpr int kRobber = 10;

inline constexpr int kSpeedUp = 201;
inline constexpr int kJump = 202;
inline constexpr int kDouble = 205;
inline constexpr int kClone = 206;
inline constexpr int kPower = 207;

inline constexpr int kAdrenaline = 1001;
inline constexpr int kAmmoBox = 1002;
inline constexpr int kArmor = 1003;
inline constexpr int kMedkit = 1004;

constexpr bool IsSoldier(int id) {
    return id < 100;
}
/// Neither a skill card nor an item: only these join the deck or come in packs.
constexpr bool IsUnit(int id) {
    return id <= 200;
}
constexpr bool IsItem(int id) {
    return id > 1000;
}

}  // namespace CardIds
