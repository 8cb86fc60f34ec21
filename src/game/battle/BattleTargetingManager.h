#pragma once

#include <vector>

#include "game/data/Enums.h"
#include "vantor/common/SingletonComponent.h"

class RoleEntity;

/// Knows who is alive on each side, and gives each of them a target ten times a second.
class BattleTargetingManager : public Vantor::SingletonComponent<BattleTargetingManager> {
public:
    using Roles = std::vector<Ref<RoleEntity>>;

    float updateInterval = 0.1F;  ///< Seconds.

    /// The live lists, in the order of joining: walk a copy if anybody may die or leave meanwhile.
    const Roles& Players() const { return players_; }
    const Roles& Enemies() const { return enemies_; }

    /// Ignores an entity without a side, and one that is listed already.
    void RegisterRole(RoleEntity& role);
    void UnregisterRole(RoleEntity& role);

    /// Shortest reach first: the order in which the squad goes through a door.
    void SortPlayersByReach();

    void UpdateTargets();
    /// A target is kept for as long as it lives and can be attacked from where the unit stands.
    static bool IsCurrentTargetValid(const RoleEntity& role);
    /// The nearest within the seeker's detect range that it can see; failing that, the nearest that it cannot.
    static Ref<RoleEntity> FindClosestTarget(const RoleEntity& seeker, const Roles& targets);

    // Targets for skills. `faction` is the side that uses the skill.

    Roles GetSkillTargets(Faction faction) const { return OpponentsOf(faction); }
    /// Weakest first, and three at most. Without opponents, a list of just the default target.
    Roles GetLowestHealthUnits(Faction faction, int count) const;
    Ref<RoleEntity> GetLowestHealthUnits(Faction faction) const;
    Ref<RoleEntity> GetHighestHpTarget(Faction faction) const;
    Ref<RoleEntity> GetHighestAtkTarget(Faction faction) const;
    static bool IsValidTarget(const RoleEntity& seeker, const RoleEntity& target);
    /// The living within the reach of the seeker's weapon, nearest first.
    static Roles GetSortedTargetsInRange(const RoleEntity& seeker, const Roles& targets);

    // These measure from a side's home building. A raid has none, so they find nobody.

    static Ref<RoleEntity> GetDefaultTarget(Faction) { return {}; }
    static Ref<RoleEntity> GetNearestUnitToBuilding(Faction) { return {}; }
    Ref<RoleEntity> GetNearestUnitToBuildingPreferAir(Faction faction) const;
    static Ref<RoleEntity> FindNearestUnitByFaction(Faction, const Roles&) { return {}; }

private:
    void OnUpdate() override;

    const Roles& OpponentsOf(Faction faction) const { return faction == Faction::Player ? enemies_ : players_; }
    Roles* RegistryOf(Faction faction);

    Roles players_;
    Roles enemies_;
    double nextUpdateTime_ = 0;
};
