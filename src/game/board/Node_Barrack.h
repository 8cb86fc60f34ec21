#pragma once

#include "engine/scene/Component.h"
#include "game/board/INode.h"

class RoleEntity;

/// A soldier card's behaviour: it sends its unit into the battle.
class Node_Barrack : public Component, public INode {
public:
    void Init(NodeEntity& card) override;
    void ActiveBuilding() override { StartTask(SpawnSoldier()); }

private:
    Task SpawnSoldier();
    void Deploy(RoleEntity& unit) const;

    Ref<NodeEntity> building;
};
