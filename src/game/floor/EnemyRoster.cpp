/*
 * Draws the enemies of a room and gives units the benefits of their group skills. Draw takes one
 * level per enemy from Shares, picks each card at random from a few kinds, and derives the skill
 * level from how many bodies share the card. ApplySkills then treats shields, medics and robbers
 * as separate groups.
 */
#include "game/floor/EnemyRoster.h"

#include "game/battle/EnemyAI.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/IWeapon.h"
#include "game/board/BondLevel.h"
#include "game/data/CardIds.h"
#include "game/floor/Shares.h"
#include "game/floor/Squad.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

using Roles = std::vector<Ref<RoleEntity>>;

// Taking an item removes it from the candidates, so no entry is drawn twice. The result can be
// shorter than asked: a count of 5 with 3 candidates gives 3.
std::vector<int> DrawKinds(int count) {
    std::vector<int> candidates;
    for (const auto& card : EnemyAI::EnemyAttributeData()) candidates.push_back(card.first);
    std::vector<int> kinds;
    while (std::ssize(kinds) < count && !candidates.empty()) kinds.push_back(Vantor::TakeRandomItem(candidates));
    return kinds;
}

/// The enemies of that card, if there are enough of them to have its skill.
Roles Skilled(const Roles& enemies, int cardId) {
    // The first unit's level speaks for the whole group, since Draw gives bodies with the same
    // card the same skill level.
    Roles found = Squad::OfCard(enemies, cardId);
    if (!found.empty() && found.front()->SkillLevel() == 0) found.clear();
    return found;
}

// A share of 0.2 gives a factor of 1.2.
float SkillFactor(const RoleEntity& enemy) {
    return 1 + enemy.SkillShare();
}

void ApplyShieldSkill(const Roles& shields) {
    if (shields.empty()) return;
    for (const auto shield : shields) shield->Health()->ApplySkillShield(SkillFactor(*shield));
    const RoleEntity& first = *shields.front();
    Log::Info("敌人技能 盾兵等级 {0}, 盾量 {1}", first.SkillLevel(), ToText(first.Health()->MaxShield()));
}

/// Each medic strengthens one enemy, from the first on, by what the medic was worth before any of them did.
void ApplyMedicSkill(const Roles& medics, const Roles& enemies) {
    if (medics.empty()) return;
    std::vector<float> bonuses;
    for (const auto medic : medics) bonuses.push_back(SkillFactor(*medic) * medic->Health()->MaxHealth());
    // The medics come out of `enemies`, so there are never more bonuses than enemies to index. Two
    // medics with 100 health and a factor of 1.2 pass 120 each to the first two enemies, whatever
    // their cards.
    for (std::size_t i = 0; i < bonuses.size(); ++i) enemies[i]->Health()->ApplySkillHp(bonuses[i]);
    const RoleEntity& first = *enemies.front();
    Log::Info("敌人技能 医疗兵等级 {0}, 敌人名字{1}, 血量{2}", medics.front()->SkillLevel(), first.Object().Name(),
              ToText(first.Health()->MaxHealth()));
}

void ApplyRobberSkill(const Roles& robbers) {
    if (robbers.empty()) return;
    for (const auto robber : robbers) robber->Weapon()->StatsModifier().SetAtkMultiplier(SkillFactor(*robber));
    const RoleEntity& first = *robbers.front();
    Log::Info("敌人技能 劫匪等级 {0} 敌人攻击 :{1}", first.SkillLevel(), ToText(first.Weapon()->Atk()));
}

}  // namespace

std::vector<EnemyBody> EnemyRoster::Draw(int enemies, int capacity, int kindCount) {
    const std::vector<int> kinds = DrawKinds(kindCount);
    std::vector<EnemyBody> bodies;
    for (const int level : Shares::Levels(enemies, capacity)) {
        bodies.push_back({.cardId = Vantor::GetRandomItem(kinds), .level = level});
    }
    // This needs a pass of its own, as the copies can be counted only when all bodies are drawn.
    // With two bodies of one card and one of another, the pair gets the level for 2 and the single
    // one the level for 1.
    for (EnemyBody& body : bodies) {
        const auto copies = std::ranges::count(bodies, body.cardId, &EnemyBody::cardId);
        body.skillLevel = BondLevelOf(static_cast<int>(copies));
    }
    return bodies;
}

void EnemyRoster::ApplySkills(const Roles& enemies) {
    ApplyShieldSkill(Skilled(enemies, CardIds::kShield));
    ApplyMedicSkill(Skilled(enemies, CardIds::kMedic), enemies);
    ApplyRobberSkill(Skilled(enemies, CardIds::kRobber));
}
