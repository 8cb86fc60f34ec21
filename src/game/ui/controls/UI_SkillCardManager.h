#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class INode;
class UI_SkillCard;

/// The row of skill cards in the player's hand.
class UI_SkillCardManager : public Component {
public:
    Ref<SceneObject> cardRoot;                     ///< Each child is a card view.
    OrderedMap<int, Ref<INode>> skillBuildingDic;  ///< For the opener to fill: the board card behind each skill.

    /// Shows an empty row.
    void Show();
    void Hide() { Object().SetActive(false); }
    /// Gives a card the next free view, with no copies yet. Throws when the row is full.
    void Register(int cardId);
    /// Logs an error for a card that is not registered.
    void GetSkill(int cardId, int count);

private:
    std::vector<int> skills;
    OrderedMap<int, Ref<UI_SkillCard>> skillCards;
};
