/*
 * Keeps a list of the units on each side and works out whom they should attack. Units join and
 * leave through registration; on a timer, the update first drops the dead from both lists and then
 * looks for a new target for units whose current one no longer holds. The skill queries read the
 * same two lists between updates, so they can meet a unit that has died since the last one.
 */
#include "game/battle/BattleTargetingManager.h"

#include <limits>

#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/IWeapon.h"

namespace {

using Roles = BattleTargetingManager::Roles;

constexpr int kMostSkillTargets = 3;

// A null reference counts as gone too, so callers need no check of their own before asking.
bool IsGone(Ref<RoleEntity> role) {
    return !role || role->IsDead();
}

float SqrGroundDistance(const RoleEntity& a, const RoleEntity& b) {
    return SqrLength(Flat(b.Position() - a.Position()));
}

// A unit without health counts as 0, so it sorts among the weakest.
float HealthOf(Ref<RoleEntity> role) {
    return role && role->Health() ? role->Health()->CurrentHealth() : 0;
}

float AttackOf(Ref<RoleEntity> role) {
    return role && role->Weapon() ? role->Weapon()->Atk() : 0;
}

/// Of equally near targets the first wins. `accept` is asked only about one that is nearer than the best so far.
template <class Accept>
Ref<RoleEntity> Nearest(const RoleEntity& seeker, const Roles& targets, Accept accept) {
    // The seeker must have a combat component; `Retarget` skips those without one before it gets
    // here.
    const float range = seeker.Combat()->DetectRange();
    Ref<RoleEntity> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<RoleEntity> target : targets) {
        if (!target || !target->Health()) continue;
        const float distance = SqrGroundDistance(seeker, *target);
        // Both sides are squared: with a range of 5, a target 3 across and 4 along gives 25
        // against 25 and still counts.
        if (distance > range * range || distance >= best || !accept(*target)) continue;
        nearest = target;
        best = distance;
    }
    return nearest;
}

void Retarget(const Roles& attackers, const Roles& targets) {
    for (const Ref<RoleEntity> attacker : attackers) {
        if (!attacker->Combat()) continue;
        // Without opponents even a target that still holds is replaced: the search through an
        // empty list gives null, so the attacker lets go.
        if (!targets.empty() && BattleTargetingManager::IsCurrentTargetValid(*attacker)) continue;
        attacker->Combat()->SetTarget(BattleTargetingManager::FindClosestTarget(*attacker, targets));
    }
}

}  // namespace

Roles* BattleTargetingManager::RegistryOf(Faction faction) {
    if (faction == Faction::None) return nullptr;
    return faction == Faction::Player ? &players_ : &enemies_;
}

void BattleTargetingManager::RegisterRole(RoleEntity& role) {
    Roles* registry = RegistryOf(role.GetFaction());
    // A second entry would make the unit show up twice in the lists that skills get.
    if (registry && std::ranges::count(*registry, Ref(role)) == 0) registry->emplace_back(role);
}

void BattleTargetingManager::UnregisterRole(RoleEntity& role) {
    // The list is chosen by the side the unit has now. If that changed after joining, the old
    // entry would stay until the unit is gone.
    if (Roles* registry = RegistryOf(role.GetFaction())) std::erase(*registry, Ref(role));
}

void BattleTargetingManager::OnUpdate() {
    if (Time::PreciseNow() < nextUpdateTime_) return;
    // Counts from now and not from the missed deadline, so a long frame leads to one update and
    // not to a burst of them.
    nextUpdateTime_ = Time::PreciseNow() + updateInterval;
    UpdateTargets();
}

void BattleTargetingManager::SortPlayersByReach() {
    // Reorders the live list itself, and units of equal reach keep their order. Each entry must be
    // live and armed, since its reach is read unchecked.
    std::ranges::stable_sort(players_, {}, [](Ref<RoleEntity> unit) { return unit->Weapon()->AtkRange(); });
}

void BattleTargetingManager::UpdateTargets() {
    // Both lists are cleared before either side picks, so nobody is handed a dead target and
    // `Retarget` meets no null attacker.
    std::erase_if(players_, IsGone);
    std::erase_if(enemies_, IsGone);
    Retarget(players_, enemies_);
    Retarget(enemies_, players_);
}

bool BattleTargetingManager::IsCurrentTargetValid(const RoleEntity& role) {
    const Ref<ICombat> combat = role.Combat();
    return combat && !IsGone(combat->Target()) && combat->IsTargetInAttackRange();
}

Ref<RoleEntity> BattleTargetingManager::FindClosestTarget(const RoleEntity& seeker, const Roles& targets) {
    // Sight comes before distance: a visible target at 6 beats a hidden one at 2. The second
    // search runs only if the first finds nobody.
    const auto seen = Nearest(seeker, targets, [&](const RoleEntity& target) { return seeker.CanSee(target); });
    return seen ? seen : Nearest(seeker, targets, [](const RoleEntity&) { return true; });
}

Roles BattleTargetingManager::GetLowestHealthUnits(Faction faction, int count) const {
    Roles units = GetSkillTargets(faction);
    // The list then holds one null reference, so callers must check the element and not whether
    // the list is empty. It also gives the single-unit overload a front to read.
    if (units.empty()) return {GetDefaultTarget(faction)};
    std::ranges::stable_sort(units, {}, HealthOf);
    // A count of 5 against two opponents is clamped to 3 and then cut to 2. A negative count
    // becomes 0 before it is made unsigned.
    units.resize(std::min<std::size_t>(Clamp(count, 0, kMostSkillTargets), units.size()));
    return units;
}

Ref<RoleEntity> BattleTargetingManager::GetLowestHealthUnits(Faction faction) const {
    return GetLowestHealthUnits(faction, 1).front();
}

Ref<RoleEntity> BattleTargetingManager::GetHighestHpTarget(Faction faction) const {
    const Roles& units = OpponentsOf(faction);
    return units.empty() ? nullptr : std::ranges::max(units, {}, HealthOf);
}

Ref<RoleEntity> BattleTargetingManager::GetHighestAtkTarget(Faction faction) const {
    const Roles& units = OpponentsOf(faction);
    return units.empty() ? nullptr : std::ranges::max(units, {}, AttackOf);
}

Ref<RoleEntity> BattleTargetingManager::GetNearestUnitToBuildingPreferAir(Faction faction) const {
    Roles flying = GetSkillTargets(faction);
    // Filters a copy, so the live list keeps its ground units.
    std::erase_if(flying,
                  [](Ref<RoleEntity> unit) { return !unit || unit->UnitsType() != static_cast<int>(Units_Type::Air); });
    return FindNearestUnitByFaction(faction, flying);
}

bool BattleTargetingManager::IsValidTarget(const RoleEntity& seeker, const RoleEntity& target) {
    // Both values are bit sets: a detect type of 3 accepts a unit of type 2, as 3 & 2 is 2, while
    // a detect type of 1 does not.
    return (seeker.DetectType() & target.UnitsType()) != 0;
}

Roles BattleTargetingManager::GetSortedTargetsInRange(const RoleEntity& seeker, const Roles& targets) {
    // Reach starts at the seeker's edge, and the target's radius is not counted. A range of 4 with
    // a radius of 0.5 gives 4.5, compared as 20.25.
    const float reach = (seeker.Weapon() ? seeker.Weapon()->AtkRange() : 0) + seeker.AgentRadius();
    const auto distanceTo = [&](Ref<RoleEntity> target) { return SqrGroundDistance(seeker, *target); };
    Roles inRange = targets;
    // The test for gone units must come first, because measuring the distance dereferences the
    // target.
    std::erase_if(inRange,
                  [&](Ref<RoleEntity> target) { return IsGone(target) || distanceTo(target) > reach * reach; });
    std::ranges::sort(inRange, {}, distanceTo);
    return inRange;
}
