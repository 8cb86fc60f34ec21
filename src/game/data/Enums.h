#pragma once

#include "engine/core/EnumNames.h"

// The enumerations that the whole game shares. Where names are listed they are data: saves, tables, file names and
// analytics spell them exactly so.

enum class Faction { None, Player, Enemy };

constexpr auto EnumNames(Faction) {
    using enum Faction;
    return std::array{Named{None, "None"}, Named{Player, "Player"}, Named{Enemy, "Enemy"}};
}

/// A match only ever enters the first two.
enum class GamePhase { Prepare, Battle, PrepareEnd, BattleEnd };

enum class RoomType { Prepare, Battle, Cash, BattleAndCash, Stair, President, None = 999 };

constexpr auto EnumNames(RoomType) {
    using enum RoomType;
    return std::array{Named{Prepare, "Prepare"}, Named{Battle, "Battle"},
                      Named{Cash, "Cash"},       Named{BattleAndCash, "BattleAndCash"},
                      Named{Stair, "Stair"},     Named{President, "President"},
                      Named{None, "None"}};
}

enum class RoomState { UnReachable, Reachable, Activing, Cleaned };

enum class WeaponType { None, Melee, Ranged };

enum class TargetSelectionStrategy { Closest, Farthest, TopN, All };

/// Bits: what an entity is, and what it may target.
enum class Units_Type { None = 0, Building = 1, Ground = 2, Air = 4 };

constexpr auto EnumNames(Units_Type) {
    using enum Units_Type;
    return std::array{Named{None, "None"}, Named{Building, "Building"}, Named{Ground, "Ground"}, Named{Air, "Air"}};
}

/// Each name is that of a card frame's picture.
enum class CardRarity { RewardCardWhite, RewardCardGreen, RewardCardBule, RewardCardPurple, RewardCardYellow };

constexpr auto EnumNames(CardRarity) {
    using enum CardRarity;
    return std::array{Named{RewardCardWhite, "RewardCardWhite"}, Named{RewardCardGreen, "RewardCardGreen"},
                      Named{RewardCardBule, "RewardCardBule"}, Named{RewardCardPurple, "RewardCardPurple"},
                      Named{RewardCardYellow, "RewardCardYellow"}};
}

/// A reward on the trophy road; the packs hold one, two or three kinds of cards.
enum class RewardType { Units, Gold, Reward_card_1, Reward_card_2, Reward_card_3 };

constexpr auto EnumNames(RewardType) {
    using enum RewardType;
    return std::array{Named{Units, "Units"}, Named{Gold, "Gold"}, Named{Reward_card_1, "Reward_card_1"},
                      Named{Reward_card_2, "Reward_card_2"}, Named{Reward_card_3, "Reward_card_3"}};
}

enum class Enhance_UpType { Trap_Atk = 1, Ship_Health, Unlock_Trap, Random_Card, Soldier_Attribute };

constexpr auto EnumNames(Enhance_UpType) {
    using enum Enhance_UpType;
    return std::array{Named{Trap_Atk, "Trap_Atk"}, Named{Ship_Health, "Ship_Health"}, Named{Unlock_Trap, "Unlock_Trap"},
                      Named{Random_Card, "Random_Card"}, Named{Soldier_Attribute, "Soldier_Attribute"}};
}

/// The two tutorials, saved by name.
enum class GuideType { Level1, Upgrade };

constexpr auto EnumNames(GuideType) {
    using enum GuideType;
    return std::array{Named{Level1, "Level1"}, Named{Upgrade, "Upgrade"}};
}

enum class GuideAnalyticsType { Floor1_Prepare, Floor1_Battle, Floor2_Prepare, Floor3_Battle, Upgrade };

constexpr auto EnumNames(GuideAnalyticsType) {
    using enum GuideAnalyticsType;
    return std::array{Named{Floor1_Prepare, "Floor1_Prepare"}, Named{Floor1_Battle, "Floor1_Battle"},
                      Named{Floor2_Prepare, "Floor2_Prepare"}, Named{Floor3_Battle, "Floor3_Battle"},
                      Named{Upgrade, "Upgrade"}};
}

/// A release, a build for recording videos, and one with the debug panel.
enum class EBuildType { APK, Video, Test };

constexpr auto EnumNames(EBuildType) {
    using enum EBuildType;
    return std::array{Named{APK, "APK"}, Named{Video, "Video"}, Named{Test, "Test"}};
}
