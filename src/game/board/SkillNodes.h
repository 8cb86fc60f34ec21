/*
 * Holds the numbers of the skill cards as constants, one class for each kind of card, on a shared
 * base whose building and skill calls do nothing. Only `Node_Move_Clone` has state to tidy up,
 * which it does when disabled.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/board/INode.h"

/// One value for each card level, from 1.
template <class T>
using PerLevel = std::array<T, 3>;

/// The behaviour of a skill card. These have their numbers, which the card info panel quotes, but no effect.
class SkillNode : public Component, public INode {
public:
    void Init(NodeEntity& card) override;
    void ActiveBuilding() override {}
    void TriggerSkill() {}
    void TriggerSkill(Vec3 /*targetPosition*/) {}

protected:
    Ref<NodeEntity> building;
};

class Node_Move_SpeedUp : public SkillNode {
public:
    // Level 1 is at index 0, so a card of level 2 has 6 steps at 2.5.
    static constexpr PerLevel<int> Steps{4, 6, 10};
    static constexpr PerLevel<float> Accelerates{1.5F, 2.5F, 3.5F};
};

class Node_Move_Jump : public SkillNode {
public:
    static constexpr PerLevel<int> Steps{4, 6, 10};
    static constexpr PerLevel<float> Accelerates{1.0F, 2.5F, 6.0F};
};

class Node_Move_Double : public SkillNode {
public:
    static constexpr PerLevel<int> DoubleExtraEnergys{100, 260, 550};
};

class Node_Move_Clone : public SkillNode {
public:
    // Levels 1 and 2 share their steps and differ only in energy.
    static constexpr PerLevel<int> Steps{3, 3, 4};
    static constexpr PerLevel<int> ExtraEnergies{100, 180, 250};

    int steps = 0;
    int extraEnergy = 0;
    // `ClearCloneRoles` destroys these objects, not just the references.
    std::vector<Ref<SceneObject>> cloneRoles;

    void ClearCloneRoles();

protected:
    void OnDisable() override { ClearCloneRoles(); }
};

class Node_Move_Power : public SkillNode {
public:
    // Level 3 adds a step to level 2 but no energy.
    static constexpr PerLevel<int> Steps{1, 1, 2};
    static constexpr PerLevel<int> Energies{100, 170, 170};
};
