#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/components/RoleInterfaces.h"
#include "game/battle/weapons/IWeapon.h"
#include "game/data/Enums.h"

class Animator;
class FeedbackPlayer;
class Image;
class MeshRenderer;
class UI_RoleLevel;
class WeaponEntity;
enum class AnimationCallbackType;
struct Units_Entity;

/// Anything in a raid that fights or can be destroyed: a soldier, the leader, a prop, a safe or a door. What it can do
/// lies in the components beside it, any of which may be missing. A spawner places it, sets its levels and calls
/// `Init`.
class RoleEntity : public Component {
public:
    /// An item card beside the card that spawned this unit: its id and its level.
    using NearByItem = std::pair<int, int>;

    Ref<SceneObject> UVRoot;         ///< The models below it take the faction's colours.
    Ref<WeaponEntity> weaponEntity;  ///< Found among the children when not set, as is `animator`.
    Ref<Animator> animator;
    Ref<SceneObject> shieldModel;
    Ref<SceneObject> watchPoint;  ///< Where it looks from.
    Ref<SceneObject> hitPoint;    ///< What others look and aim at.
    Ref<SceneObject> MagazineUI;
    Ref<Image> MagazineFill;
    Ref<UI_RoleLevel> ui_RoleLevel;

    Faction faction = Faction::None;
    int unitsType = 0;   ///< What it is, as `Units_Type` bits.
    int detectType = 0;  ///< The `Units_Type` bits that it may target.
    int level = 1;       ///< On the board: the id of a UnitStar row.
    float dropCoin = 10;
    std::vector<NearByItem> NearByItems;

    // Each may be missing: play one with `PlayFeedback`.
    Ref<FeedbackPlayer> FxAppearFeedback;
    Ref<FeedbackPlayer> FxHitFeedback;
    Ref<FeedbackPlayer> FxDieFeedback_Player;  ///< On any death by damage, of either side.
    Ref<FeedbackPlayer> FxDieFeedback_Enemy;   ///< On a building's death.
    Ref<FeedbackPlayer> FxHealHpFeedback;
    Ref<FeedbackPlayer> FxHealShieldFeedback;
    Ref<FeedbackPlayer> FxStunFeedback;
    Ref<FeedbackPlayer> FxCanSelect;  ///< This and the next three mark a card's figure on the board.
    Ref<FeedbackPlayer> FxCannotSelect;
    Ref<FeedbackPlayer> FxCombine;
    Ref<FeedbackPlayer> FxNormal;
    Ref<FeedbackPlayer> FxShock;    ///< An enemy's start at the squad's entry.
    Ref<FeedbackPlayer> Sound_hit;  ///< When its weapon hits.
    Ref<FeedbackPlayer> Sound_behit;
    Ref<FeedbackPlayer> Sound_AttackFeedback;
    Ref<FeedbackPlayer> Sound_Reload;
    Ref<FeedbackPlayer> Sound_Die;

    /// Brings it to life. A building stands still and has no weapon. The row is not copied: it must outlive the entity.
    void Init(const Units_Entity& entity, Faction side, bool isBuilding);
    /// Takes a unit out of the battle without a death.
    void Clear();
    void Idle();
    void WakeUp();
    /// Lets a neutral entity join a side, and so become a target.
    void SetFaction(Faction side);

    /// Attacks if the weapon is ready to.
    void Attack();
    void OnAnimatorCallback(AnimationCallbackType type);
    void PlayAnimation(std::string_view triggerName, float speed = 1);
    void SetAnimationSpeed(float speed);
    bool HasBuff(BuffType type) const;
    void Knockback(Vec3 force, float knockbackTime);
    void Smash(float duration);

    /// The one way to die: tells everybody, pays for the kill and ends the body. Does nothing a second time.
    void OnHealthComponentDeath();
    void HandleDeath();
    /// What this unit's death pays, in match coins.
    float KillCoins() const;

    Faction GetFaction() const { return faction; }
    /// The layer of those that it fights.
    LayerMask OpposingLayer() const;
    bool IsBuilding() const { return isBuilding_; }
    bool IsDying() const { return isDying_; }
    /// False for an entity without health.
    bool IsDead() const { return health_ && health_->IsDead(); }
    /// Null before `Init`.
    const Units_Entity* UnitsConfig() const { return unitsConfig_; }
    float AgentRadius() const { return agentRadius_; }
    int DetectType() const { return detectType; }
    int UnitsType() const { return unitsType; }
    void SetUnitsType(int bits) { unitsType = bits; }
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    int FloorIndex() const { return floorIndex_; }
    void SetFloorIndex(int index) { floorIndex_ = index; }
    /// The board slot of its card, which is also its place in the squad's formation.
    int NodeIndex() const { return nodeIndex_; }
    void SetNodeIndex(int index) { nodeIndex_ = index; }
    /// The bond level, from 0 for none to 3.
    int SkillLevel() const { return skillLevel_; }
    void SetSkillLevel(int bondLevel) { skillLevel_ = bondLevel; }
    /// Whether it is that card's unit, and a bond has switched its skill on.
    bool HasSkillOf(int cardId) const;
    /// The strength of its skill at its bond level: 0.2 for 20 percent.
    float SkillShare() const;

    Vec3 Position() const { return Object().Position(); }
    Vec3 WatchPos() const { return watchPoint->Position(); }
    Vec3 HitPos() const { return hitPoint->Position(); }
    Vec3 ShootPos() const;
    /// Whether no wall or solid prop stands between its eyes and the other's hit point.
    bool CanSee(const RoleEntity& other) const;
    Ref<WeaponEntity> GetWeaponEntity() const { return weaponEntity; }
    Ref<Animator> GetAnimator() const { return animator; }
    /// Empty without a weapon entity. Both may be read from a template's `Inspect()`.
    Template BulletTemplate() const;
    Template BulletHitEffect() const;

    Ref<IHealth> Health() const { return health_; }
    Ref<IMovement> Movement() const { return movement_; }
    Ref<ICombat> Combat() const { return combat_; }
    Ref<IBuffable> Buffable() const { return buffable_; }
    Ref<IPhysicsAffected> Physics() const { return physics_; }
    Ref<IWeapon> Weapon() const { return weapon_; }
    Ref<IAbility> Ability() const { return ability_; }
    Ref<IStateMachine> StateMachine() const { return stateMachine_; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void FindComponents();
    void BindAnimator();
    float MeasureRadius() const;
    void InitFighter();
    void ShowLevelBadge();
    void JoinBattle();
    void WearFactionColors();
    void RecordFall() const;
    void DisableHealthbar() const;

    Ref<IHealth> health_;
    Ref<IMovement> movement_;
    Ref<ICombat> combat_;
    Ref<IBuffable> buffable_;
    Ref<IPhysicsAffected> physics_;
    Ref<IWeapon> weapon_;
    Ref<IAbility> ability_;
    Ref<IStateMachine> stateMachine_;
    std::vector<Ref<MeshRenderer>> renderers_;

    const Units_Entity* unitsConfig_ = nullptr;
    float agentRadius_ = 0;
    int floorIndex_ = 0;
    int nodeIndex_ = 0;
    int skillLevel_ = 0;
    bool isDying_ = false;
    bool isBuilding_ = false;
};
