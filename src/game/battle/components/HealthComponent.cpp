/*
 * Sets up a unit's health and shield, then works each hit through them. TakeDamage leads:
 * IncomingDamage applies crits, blast falloff and the bandit's bonus, AbsorbWithShield takes off
 * what the shield holds, Wound puts the rest on health, and Die follows at zero. The attacker's
 * card skills act at different stages, so the order of these steps decides the result. Init has to
 * run before any of this, because it finds the owner and loads both maximums.
 */
#include "game/battle/components/HealthComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/FeedbackPlayer.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/EnemyAI.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/BulletConfig.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/pages/UIManager.h"

namespace {

/// The bandit's bonus grows once for each such share of its health that it has begun to lose.
constexpr float kBanditHealthStep = 0.09F;

// False for a null attacker, so callers may dereference the attacker once this has returned true.
bool HasSkill(Ref<RoleEntity> attacker, int cardId) {
    return attacker && attacker->HasSkillOf(cardId);
}

/// The share of a blast's damage that arrives at `position`.
float BlastShare(const BulletConfig& packet, float shareAtRim, Vec3 position) {
    if (packet.explosionRadius <= 0 || shareAtRim <= 0) return 1;
    // Damage falls off evenly from the centre: with 0.4 at the rim and a radius of 5, a unit 2.5
    // away takes 0.7 of it.
    return Lerp(1.0F, shareAtRim, Distance(packet.targetPos, position) / packet.explosionRadius);
}

float WithBanditRage(float damage, const RoleEntity& bandit) {
    const float lost = 1 - bandit.Health()->CurrentHealth() / bandit.Health()->MaxHealth();
    // Rounding up makes the first scratch count as a full step. With 25% of health lost, 0.25 /
    // 0.09 is 2.78, so 3 steps; a skill share of 0.1 then gives 1.3 times the damage. At full
    // health the factor is 1.
    damage *= 1 + bandit.SkillShare() * std::ceil(lost / kBanditHealthStep);
    Log::Info("悍匪 技能等级{0}, 当前血量 {1}%, 当前伤害 {2}", bandit.SkillLevel(), RoundToInt(lost * 100), damage);
    return damage;
}

void PayDogTags(const RoleEntity& robber, const RoleEntity& victim) {
    const auto robbers = std::ranges::count_if(BattleTargetingManager::Instance().Players(), [](Ref<RoleEntity> unit) {
        return unit && unit->UnitsConfig()->id == CardIds::kRobber;
    });
    // Every robber on the field raises the payout of a single kill: a share of 0.5, 2 robbers and
    // 10 kill coins pay 10.
    const float coins = robber.SkillShare() * static_cast<float>(robbers) * victim.KillCoins();
    Vantor::UIManager::GetPage<View_GamePage>()->AddCoin(coins);
    Log::Info("敌人死亡时，额外掉落狗牌 {0}", coins);
}

}  // namespace

void HealthComponent::Init() {
    roleEntity_ = Get<RoleEntity>();
    // The maximums come first, because the current values are filled from them and the bar then
    // reads both.
    LoadMaximums();
    currentHealth_ = maxHealth_;
    currentShield_ = maxShield_;
    isDead_ = false;
    InitBar();
}

void HealthComponent::LoadMaximums() {
    const Units_Entity& row = *roleEntity_->UnitsConfig();
    const BaseAttributeData* card = EnemyAI::CardStatsOf(roleEntity_->GetFaction(), row.id);
    const float hp = card ? card->hp : row.hp;
    // A card brings no shield of its own, so the row's shield grows in step with health: a row of
    // 100 health and 50 shield with a card of 200 health gets 100. A row without a shield stays
    // without one.
    const float shield = card && row.shield > 0 ? hp / row.hp * row.shield : row.shield;

    const float starRate = ExcelConfig::Instance().unitStar.At(roleEntity_->Level()).hp_rate;
    maxHealth_ = hp * starRate;
    maxShield_ = shield * starRate;
    if (roleEntity_->GetFaction() != Faction::Enemy) return;
    if (const auto* difficulty = EnemyAI::Instance().aiDifficultyEntity) maxShield_ *= difficulty->hp_rate;
}

void HealthComponent::InitBar() {
    // A bar that is already set is kept, so the search is made only when there is none. It
    // includes inactive objects because Initialise leaves the bar switched off.
    const auto overhead = healthbarBehaviour ? nullptr : Object().Find("UiNodeRole");
    if (overhead) healthbarBehaviour = overhead->GetInChildren<HealthbarBehaviour>(Search::IncludeInactive);
    if (healthbarBehaviour) healthbarBehaviour->Initialise(this, false, roleEntity_->GetFaction() != Faction::Player);
}

void HealthComponent::UpdateBar() {
    if (healthbarBehaviour) healthbarBehaviour->OnHealthChanged();
}

void HealthComponent::DisableHealthbar() {
    if (healthbarBehaviour) healthbarBehaviour->DisableBar();
}

void HealthComponent::TakeDamage(const BulletConfig& packet) {
    if (isDead_ || !roleEntity_) return;  // One that was never set up, such as the leader, has nothing to lose.

    const float damage = AbsorbWithShield(IncomingDamage(packet), packet.attacker);
    // A hit that the shield swallows whole leaves health alone, yet still updates the bar and
    // plays the hit feedback below.
    if (damage > 0) Wound(damage, packet.attacker);

    UpdateBar();
    PlayFeedback(roleEntity_->Sound_behit);
    PlayFeedback(roleEntity_->FxHitFeedback);
    // Die sets the flag that the check at the top tests, so later hits cannot kill the unit or pay
    // for it a second time.
    if (currentHealth_ <= 0) Die(packet.attacker);
}

float HealthComponent::IncomingDamage(const BulletConfig& packet) const {
    float damage = packet.damage;
    if (const auto weapon = packet.attacker ? packet.attacker->Weapon() : nullptr) {
        // Crits need the shield to be down before this hit; one that breaks the shield cannot crit
        // on what gets through.
        if (currentShield_ <= 0 && Random::Value() < weapon->CritRate()) damage *= weapon->CritDamage();
        damage *= BlastShare(packet, weapon->DamageFalloff(), Object().Position());
    }
    // The bandit's bonus comes last and so multiplies a crit and the blast share as well.
    return HasSkill(packet.attacker, CardIds::kBandit) ? WithBanditRage(damage, *packet.attacker) : damage;
}

float HealthComponent::AbsorbWithShield(float damage, Ref<RoleEntity> attacker) {
    if (currentShield_ <= 0) return damage;
    if (HasSkill(attacker, CardIds::kSniper)) {
        const float extra = damage * attacker->SkillShare();
        // The sniper's extra damage wears down the shield only, and any excess is lost. With
        // shield 30, damage 20 and a skill share of 0.6, the extra 12 leaves 18; the 20 then
        // empties it and 2 go on to health.
        currentShield_ = std::max(currentShield_ - extra, 0.0F);
        Log::Info("狙击手 技能等级{0}, 对护盾造成额外伤害{1}", attacker->SkillLevel(), extra);
    }
    const float left = currentShield_ - damage;
    currentShield_ = Clamp(left, 0, maxShield_);
    // A negative remainder is the damage the shield could not hold; otherwise nothing gets
    // through.
    return std::max(-left, 0.0F);
}

void HealthComponent::Wound(float damage, Ref<RoleEntity> attacker) {
    if (HasSkill(attacker, CardIds::kScout)) {
        // The scout's bonus applies to health damage alone, since the shield has already taken its
        // part.
        damage *= 1 + attacker->SkillShare();
        Log::Info("侦察兵 技能等级{0}, 对血量造成伤害 {1}", attacker->SkillLevel(), damage);
    }
    currentHealth_ = Clamp(currentHealth_ - damage, 0, maxHealth_);
}

void HealthComponent::Die(Ref<RoleEntity> killer) {
    // Set before the owner is told, so that whatever runs in response already sees IsDead as true.
    isDead_ = true;
    roleEntity_->OnHealthComponentDeath();
    PlayFeedback(roleEntity_->FxDieFeedback_Player);
    PlayFeedback(roleEntity_->Sound_Die);
    if (roleEntity_->GetFaction() == Faction::Enemy && HasSkill(killer, CardIds::kRobber)) {
        PayDogTags(*killer, *roleEntity_);
    }
}

void HealthComponent::HealHp(float amount) {
    currentHealth_ = Clamp(currentHealth_ + amount, 0, maxHealth_);
    PlayFeedback(roleEntity_->FxHealHpFeedback);
    UpdateBar();
}

void HealthComponent::HealShield(float amount) {
    // With a maximum of 200, an amount of 0.25 gives back 50, and the clamp drops anything above
    // the maximum.
    currentShield_ = Clamp(currentShield_ + maxShield_ * amount, 0, maxShield_);
    PlayFeedback(roleEntity_->FxHealShieldFeedback);
    UpdateBar();
}

void HealthComponent::SetMaxHealth(float maxHealth) {
    // A lower maximum cuts current health down to it, while a higher one does not heal: 80 of 100
    // becomes 50 of 50, or 80 of 150.
    currentHealth_ = std::min(currentHealth_, maxHealth);
    maxHealth_ = maxHealth;
}

void HealthComponent::ApplySkillShield(float skillValue) {
    maxShield_ *= skillValue;
    currentShield_ = maxShield_;
    Log::Info("技能: 敌人最大护盾 {0}", maxShield_);
}

void HealthComponent::ApplySkillHp(float skillValue) {
    maxHealth_ += skillValue;
    currentHealth_ = maxHealth_;
    Log::Info("技能: 敌人最大血量 {0}", maxHealth_);
}
