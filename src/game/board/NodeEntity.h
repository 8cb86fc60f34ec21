#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/board/BoardGrid.h"
#include "game/board/INode.h"
#include "game/data/Enums.h"

class FeedbackPlayer;
class RoleEntity;
class UiNodeBuilding;
struct Units_Entity;

/// A card on the merge board. A copy of its unit stands on it, and its behaviour is the `INode` beside it.
class NodeEntity : public Component {
public:
    /// Degrees. Units face this way on the board and as they leave it.
    static constexpr float kUnitYaw = 135;

    Ref<SceneObject> soldierNode;  ///< Where the display model stands.
    Ref<FeedbackPlayer> Fx_PowerPro;
    Ref<FeedbackPlayer> SOUND_Finish;
    Ref<FeedbackPlayer> SOUND_Upgrade;
    int maxEnergy = 100;  ///< 0 or less for a card that needs none.
    float cd = 3;         ///< Seconds; 0 for a card that never cools down.

    /// Loads a unit's template and makes its pools, unless they exist.
    static void CreateSoldierPool(const std::string& modelName);
    static void CreateBulletPool(const Template& bullet);
    static void LoadBulletHitEffect(const Template& effect);

    void InitBuilding(int id, Faction side, int startLevel);
    /// For the card that another was merged into. Outside the tutorial its kind is drawn anew from the deck.
    void LevelUp();
    void SetSkillLevel(int bondLevel, const BondLines& lines);

    Faction GetFaction() const { return faction; }
    SceneObject& Transform() const { return Object(); }
    int Level() const { return level; }
    int MaxLevel() const { return maxLevel; }
    int CardId() const { return cardId; }
    void SetCardId(int id) { cardId = id; }
    int Rarity() const { return rarity_; }
    /// The bond level, from 0 for none to 3.
    int SkillLevel() const { return skillLevel_; }
    const Units_Entity& BuildingConfig() const { return *buildingConfig; }
    /// Empty for a card without a widget.
    Ref<UiNodeBuilding> GetUiNodeBuilding() const { return uiNodeBuilding; }
    /// The display model; empty until it has arrived.
    Ref<RoleEntity> GetRoleEntity() const { return roleEntity_; }

    // Energy, which activates the card each time that it is full.

    bool IsNeedEnergy() const { return isNeedEnergy; }
    int MaxEnergy() const { return maxEnergy; }
    int Energy() const { return energy; }
    bool IsHasCd() const { return isHasCd; }
    void TriggerBuilding(bool isDouble, int doubleExtraEnergy);
    void AddEnergy(int value, bool canActive);
    void ClearEnergy();
    /// Activates the behaviour, if there is one and the card is shown.
    void TriggerActiveBuilding();
    void ActiveBuilding();
    /// While it runs the card takes no energy.
    Routine CoolDownRoutine();

    /// For a card with a model of its own for each level, under "MMfNode".
    void UpdateUVByFactionAndLevel();

private:
    int DrawMergedKind() const;
    void TakeKind(int id);
    void InitEnergy();
    void InitSoldierNode(bool isCombine);
    Task ShowModelWhenPooled(bool isCombine);
    void StandOnCard(RoleEntity& model);
    void ShowEnergy(bool isActive) const;
    void SpendEnergy();

    const Units_Entity* buildingConfig = nullptr;
    Faction faction = Faction::None;
    int cardId = 0;
    int level = 1;
    int maxLevel = 3;
    int rarity_ = 0;
    int skillLevel_ = 0;

    Ref<INode> building;
    Ref<UiNodeBuilding> uiNodeBuilding;
    Ref<RoleEntity> roleEntity_;
    RoutineHandle modelTask_;

    int energy = 0;
    bool isNeedEnergy = true;
    bool isHasCd = true;
    bool isInCd = false;
};
