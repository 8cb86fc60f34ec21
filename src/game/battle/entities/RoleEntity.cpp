/*
 * Sets a unit or building up for battle and passes outside requests on to the components beside
 * it. `OnCreate` finds those components, and `Init` then readies them, picks a fighter's weapon,
 * joins the targeting and starts the state machine. An attack takes two steps: `Attack` starts the
 * animation, and the animation's callback comes back through `OnAnimatorCallback` to land the
 * blow. An entity can be used again, so `OnEnable` and `Init` wipe what the last life left.
 * `unitsConfig_` is null until `Init`, which must therefore come before `Attack`.
 */
#include "game/battle/entities/RoleEntity.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/FactionColors.h"
#include "game/battle/weapons/AnimationCallback.h"
#include "game/battle/weapons/WeaponEntity.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/data/Measures.h"
#include "game/data/TagLayer.h"
#include "game/data/tables/CardRows.h"
#include "game/flow/GameManager.h"
#include "game/ui/overhead/UI_RoleLevel.h"
#include "vantor/tools/ComponentExtensions.h"
#include "vantor/tools/ObjectTools.h"

namespace {

// World units.
constexpr float kObstacleMargin = 0.5F;
constexpr float kFallbackRadius = 2;
/// Seconds from an enemy's appearance until it can be targeted, and until it starts with fright.
constexpr float kEnemyGraceTime = 0.3F;
constexpr float kShockDelay = 0.05F;  ///< Seconds.

int LayerOf(Faction faction) {
    switch (faction) {
        case Faction::Player: return TagLayer::layer_Player();
        case Faction::Enemy: return TagLayer::layer_Enemy();
        // Entities of no side count as obstacles, so they also block the sight lines that `CanSee`
        // tests.
        default: return TagLayer::layer_Obstacle();
    }
}

/// An entity that is initialised again gets back the weapon that it had, without what its old skill gave it.
IWeapon& Arm(SceneObject& object, const Units_Entity& row) {
    // A reach equal to the limit already counts as ranged. The cast gives both branches one type,
    // as the two weapon classes differ.
    IWeapon& weapon = row.atk_range < Measures::kLeastRangedReach
                          ? static_cast<IWeapon&>(object.GetOrAdd<Weapon_Melee>())
                          : object.GetOrAdd<Weapon_Ranged>();
    weapon.StatsModifier().Reset();
    weapon.SetWeaponBuff(nullptr);
    return weapon;
}

}  // namespace

void RoleEntity::OnCreate() {
    BindAnimator();
    if (!weaponEntity) weaponEntity = Object().GetInChildren<WeaponEntity>();
    if (weaponEntity) weaponEntity->Init();
    FindComponents();
    if (!health_) Log::Error("[RoleEntity] {} 缺少IHealth组件", Object().Name());
}

void RoleEntity::OnEnable() {
    isDying_ = false;
    // An entity that was switched off after its death still reads as dead here, since `Init` sets
    // its health up again only later.
    if (IsDead()) {
        if (buffable_) buffable_->ClearAllBuffs();
        if (FxHitFeedback) FxHitFeedback->Reset();
    }
    if (ui_RoleLevel) ui_RoleLevel->Hide();
}

void RoleEntity::BindAnimator() {
    if (!animator) animator = Object().GetInChildren<Animator>();
    // The callback goes on the animator's own object, which may be a child, and reports back to
    // this entity. `GetOrAdd` keeps a repeated binding from adding another.
    if (animator) animator->Object().GetOrAdd<AnimationCallback>().Initialise(*this);
}

void RoleEntity::FindComponents() {
    health_ = Get<IHealth>();
    movement_ = Get<IMovement>();
    combat_ = Get<ICombat>();
    buffable_ = Get<IBuffable>();
    physics_ = Get<IPhysicsAffected>();
    ability_ = Get<IAbility>();
    stateMachine_ = Get<IStateMachine>();
}

void RoleEntity::Init(const Units_Entity& entity, Faction side, bool isBuilding) {
    if (!health_) FindComponents();  // A prop may be set up before its floor is first shown.
    // Set ahead of the calls below: `InitFighter` reads the row, and the badge, targeting, dye and
    // layer depend on the side.
    unitsConfig_ = &entity;
    faction = side;
    isBuilding_ = isBuilding;
    agentRadius_ = MeasureRadius();

    if (health_) health_->Init();
    if (buffable_) buffable_->Init();
    isDying_ = false;
    PlayFeedback(FxAppearFeedback);

    if (!isBuilding_) InitFighter();
    ShowLevelBadge();
    JoinBattle();
    if (!isBuilding_) WearFactionColors();
    Object().SetLayer(LayerOf(faction));
    if (MagazineUI) MagazineUI->SetActive(false);
}

float RoleEntity::MeasureRadius() const {
    if (const auto agent = Get<NavAgent>()) return agent->Radius();
    // Half the depth plus the margin: an obstacle 3 deep gives 1.5 + 0.5 = 2. An agent's own
    // radius takes precedence.
    if (const auto obstacle = Get<NavObstacle>()) return obstacle->Size().z / 2 + kObstacleMargin;
    if (const auto box = Get<BoxCollider>()) return box->Size().z / 4;
    return kFallbackRadius;
}

void RoleEntity::InitFighter() {
    weapon_ = Arm(Object(), *unitsConfig_);
    weapon_->Init();
    if (combat_) combat_->Init(unitsConfig_->detect_range);
    if (movement_) movement_->Init(unitsConfig_->move_speed);
    if (physics_) physics_->Init(0);
    if (ability_) ability_->Init();
    if (movement_) movement_->Enable();
    // This comes last, since an `AbstractStateMachine` runs its first state's `OnStart` inside the
    // call, when weapon, combat and movement should already be set up.
    if (stateMachine_) stateMachine_->StartMachine();
}

void RoleEntity::ShowLevelBadge() {
    if (!ui_RoleLevel) return;
    if (isBuilding_ || GameManager::Instance().CurrentPhase() == GamePhase::Prepare) {
        ui_RoleLevel->Hide();
    } else {
        ui_RoleLevel->Show(level, faction == Faction::Enemy);
    }
}

void RoleEntity::JoinBattle() {
    if (faction == Faction::Player) BattleTargetingManager::Instance().RegisterRole(*this);
    if (faction != Faction::Enemy) return;

    Vantor::Delay(*this, kEnemyGraceTime, [this] {
        // A unit killed after 0.1 seconds has been unregistered by its death. Without this check
        // the timer at 0.3 seconds would make the body a target again.
        if (!isDying_) BattleTargetingManager::Instance().RegisterRole(*this);
    });
    if (isBuilding_) return;
    Vantor::Delay(*this, kShockDelay, [this] { PlayFeedback(FxShock); });
    Object().SetRotation(Yaw(static_cast<float>(Random::Range(0, 360))));
}

void RoleEntity::WearFactionColors() {
    if (!UVRoot) return;
    // Inactive models are dyed too, so that one shown later already has its side's colour.
    renderers_ = UVRoot->GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    for (const auto renderer : renderers_) DyeFor(faction, renderer->OwnMaterial());
}

void RoleEntity::Clear() {
    if (isBuilding_) return;
    isDying_ = false;
    Object().SetActive(false);
    BattleTargetingManager::Instance().UnregisterRole(*this);
}

void RoleEntity::Idle() {
    if (movement_) movement_->Disable();
    if (stateMachine_) stateMachine_->StopMachine();
    if (animator) animator->SetTrigger("Idle");
}

void RoleEntity::WakeUp() {
    if (movement_) movement_->Enable();
    // An `AbstractStateMachine` begins again at its start state, not at the one that `Idle`
    // interrupted.
    if (stateMachine_) stateMachine_->StartMachine();
    if (animator) animator->SetTrigger("Run");
}

void RoleEntity::SetFaction(Faction side) {
    faction = side;
    if (faction == Faction::Enemy) Object().SetLayer(LayerOf(faction));
    BattleTargetingManager::Instance().RegisterRole(*this);
}

void RoleEntity::Attack() {
    // A negative cooldown marks a unit whose attack is its own death, so it goes straight into the
    // full death sequence.
    if (unitsConfig_->cd < 0) {
        OnHealthComponentDeath();
    } else if (combat_) {
        combat_->PlayAttackAnim();
    }
}

void RoleEntity::OnAnimatorCallback(AnimationCallbackType type) {
    if (type != AnimationCallbackType::Attack) return;
    PlayFeedback(Sound_AttackFeedback);
    if (combat_) combat_->AttackTarget();
}

void RoleEntity::PlayAnimation(std::string_view triggerName, float speed) {
    if (!animator) return;
    // The speed stays on the animator, so the default of 1 also undoes an earlier
    // `SetAnimationSpeed`: after a speed of 2, a plain "Die" runs at 1 again.
    animator->speed = speed;
    Vantor::Tools::PlayTriggerAni(animator, triggerName);
}

void RoleEntity::SetAnimationSpeed(float speed) {
    if (animator) animator->speed = speed;
}

bool RoleEntity::HasBuff(BuffType type) const {
    return buffable_ && buffable_->HasBuff(type);
}

void RoleEntity::Knockback(Vec3 force, float knockbackTime) {
    if (physics_) physics_->Knockback(force, knockbackTime);
}

void RoleEntity::Smash(float duration) {
    if (physics_) physics_->Smash(duration);
}

bool RoleEntity::HasSkillOf(int cardId) const {
    return skillLevel_ > 0 && unitsConfig_ && unitsConfig_->id == cardId;
}

float RoleEntity::SkillShare() const {
    // Without a bond the skill is off, and the list has no entry for it.
    if (skillLevel_ <= 0 || !unitsConfig_) return 0;
    return unitsConfig_->SkillPercent(skillLevel_) / 100;
}

Vec3 RoleEntity::ShootPos() const {
    return weaponEntity ? weaponEntity->ShootPos() : Position();
}

LayerMask RoleEntity::OpposingLayer() const {
    // A neutral entity gets the enemy layer here, since only `Faction::Enemy` is pointed at the
    // player's.
    return LayerMask::Of({LayerOf(faction == Faction::Enemy ? Faction::Player : Faction::Enemy)});
}

bool RoleEntity::CanSee(const RoleEntity& other) const {
    const auto blockLayer = LayerMask::Of({TagLayer::layer_Default(), TagLayer::layer_Obstacle()});
    // The leading `::` is needed because the member function `Physics` hides the engine's name.
    // This unit's `watchPoint` and the other's `hitPoint` must both be set.
    return !::Physics::IsBlocked(WatchPos(), other.HitPos(), blockLayer);
}

Template RoleEntity::BulletTemplate() const {
    return weaponEntity ? weaponEntity->BulletTemplate() : Template();
}

Template RoleEntity::BulletHitEffect() const {
    return weaponEntity ? weaponEntity->BulletHitEffect() : Template();
}
