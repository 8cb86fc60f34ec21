#pragma once

#include "game/data/tables/TableSet.h"
#include "vantor/common/SingletonComponent.h"

/// A scene's access to the run's tables: `ExcelConfig::Instance().units.At(cardId)`. It needs no wiring, so a scene
/// gets one on first use. The rows outlive every scene, and pointers to them may be kept.
class ExcelConfig : public Vantor::SingletonComponent<ExcelConfig> {
public:
    const Tables::Units& units = Service<TableSet>().units;
    const Tables::UnitStar& unitStar = Service<TableSet>().unitStar;
    const Tables::Commons& commons = Service<TableSet>().commons;
    const Tables::Arena& arena = Service<TableSet>().arena;
    const Tables::Skill& skill = Service<TableSet>().skill;
    const Tables::RandomName& randomName = Service<TableSet>().randomName;
    const Tables::Card& Card = Service<TableSet>().Card;
    const Tables::Building& building = Service<TableSet>().building;
    const Tables::Floor& floor = Service<TableSet>().floor;
    const Tables::Enhance& Enhance = Service<TableSet>().Enhance;
    const Tables::RewardEnhance& rewardEnhance = Service<TableSet>().rewardEnhance;
    const Tables::RewardProgress& rewardProgress = Service<TableSet>().rewardProgress;
    const Tables::TrophyReward& trophyReward = Service<TableSet>().trophyReward;
    const Tables::SummonPrice& summonPrice = Service<TableSet>().summonPrice;
    const Tables::Layouts& layouts = Service<TableSet>().layouts;
    const Tables::BuildingRarity& buildingRarity = Service<TableSet>().buildingRarity;
    const Tables::AIDifficulty& aiDifficulty = Service<TableSet>().aiDifficulty;
    const Tables::AIFormation& aiFormation = Service<TableSet>().aiFormation;
    const Tables::Round& round = Service<TableSet>().round;
};
