#include "content/units/Soldiers.h"

#include <cctype>

#include "content/effects/ShotEffects.h"
#include "content/units/Figures.h"
#include "content/units/SoldierFeedbacks.h"
#include "content/units/UnitOverhead.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/NumberText.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Colliders.h"
#include "game/battle/abilities/AbilityComponent.h"
#include "game/battle/buffs/BuffComponent.h"
#include "game/battle/components/CombatComponent.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/components/MovementComponent.h"
#include "game/battle/components/PhysicsComponent.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/fsm/UnitStateMachine.h"
#include "game/battle/weapons/WeaponEntity.h"
#include "game/data/CardIds.h"
#include "game/data/Measures.h"

namespace {

/// As wide as the figures look, so that a crowd stays apart and a shot that seems to hit does.
constexpr float kRadius = Measures::kSoldierRadius;
constexpr float kHeight = 4.3F;
constexpr float kOverheadHeight = 5.9F;
/// Figures are drawn this much larger than they are modelled, which fills the room that they take in a crowd.
constexpr float kStature = 1.1F;

// A soldier looks, shoots and is hit at one height, and its shots start inside its own body rather than at the muzzle.
// So a bullet flies along the very line of sight, and a long barrel cannot carry it through a wall.
constexpr Vec3 kChest{0, 2.2F, 0};
constexpr Vec3 kShootPoint = kChest + kForward * 0.8F;
/// Hardly thicker than that line, or it would catch on corners that its shooter sees past.
constexpr float kBulletRadius = 0.02F;

RoleEntity& AddBehaviour(SceneObject& root) {
    root.Add<CapsuleCollider>(kRadius, kHeight);
    root.Add<NavAgent>().SetRadius(kRadius);
    root.Add<HealthComponent>();
    root.Add<MovementComponent>();
    root.Add<CombatComponent>();
    root.Add<PhysicsComponent>();
    root.Add<BuffComponent>();
    root.Add<AbilityComponent>();
    root.Add<UnitStateMachine>();

    auto& soldier = root.Add<RoleEntity>();
    soldier.unitsType = static_cast<int>(Units_Type::Ground);
    soldier.detectType = soldier.unitsType | static_cast<int>(Units_Type::Building);
    soldier.watchPoint = soldier.hitPoint = root.AddChild("Chest", kChest);
    return soldier;
}

Template Projectile(int cardId) {
    return {Formatted("Bullet_{}", cardId), [cardId](SceneObject& root) {
                root.Add<SphereCollider>(kBulletRadius).SetTrigger(true);
                AddProjectileLook(root, cardId);
            }};
}

WeaponEntity& AddWeapon(SceneObject& root, const Figure& figure, int cardId) {
    auto& weapon = root.AddChild("Weapon", kShootPoint).Add<WeaponEntity>();
    weapon.shootPoint = weapon.Object();
    weapon.muzzleFx = AddMuzzleFlash(*figure.muzzle, cardId);
    if (cardId != CardIds::kShield) weapon.bulletTemplate = Projectile(cardId);
    weapon.bulletHitEffect = HitEffect(cardId);
    return weapon;
}

void BuildSoldier(SceneObject& root, int cardId) {
    RoleEntity& soldier = AddBehaviour(root.SetLayer("Player"));
    const Figure figure = AddSoldierFigure(root.AddChild("Stature").SetLocalScale(kStature), cardId);
    soldier.UVRoot = figure.root;
    soldier.animator = figure.animator;
    soldier.weaponEntity = AddWeapon(root, figure, cardId);
    AddSoldierOverhead(soldier, kOverheadHeight);
    AddSoldierFeedbacks(soldier, figure, ShotSound(cardId));
    if (cardId == CardIds::kConcussor) soldier.Sound_hit = AddFeedback(root).Sound("blast");
}

}  // namespace

std::string ShotSound(int cardId) {
    std::string name = SoldierName(cardId);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return "shot_" + name;
}

Template SoldierTemplate(int cardId) {
    return {SoldierName(cardId), [cardId](SceneObject& root) { BuildSoldier(root, cardId); }};
}

void RegisterSoldiers(AssetCatalogue& catalogue) {
    for (int cardId = 1; cardId <= SoldierCount(); ++cardId) {
        const Template soldier = SoldierTemplate(cardId);
        const std::string address = Formatted("Assets/Games/Prefabs/Units/Soldier/{}.prefab", soldier.Name());
        catalogue.Add<Template>(address, {"prefabs_unit"}, [soldier] {
            soldier.Inspect();         // Makes its meshes now, and not in the middle of a fight.
            return Template(soldier);  // A copy for each load: the same template serves them all.
        });
    }
}
