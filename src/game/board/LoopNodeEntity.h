#pragma once

#include "engine/scene/Component.h"
#include "game/data/Enums.h"

class FeedbackPlayer;
class NodeEntity;

/// One slot of the merge board.
class LoopNodeEntity : public Component {
public:
    Faction faction = Faction::Player;  ///< The side of the cards that are recruited here.
    Ref<NodeEntity> BuildingEntity;     ///< The card in it, if any.
    Ref<SceneObject> BuildingParent;    ///< Where that card hangs.

    Ref<FeedbackPlayer> FxBlockTrigger;
    Ref<FeedbackPlayer> Fx_Placable;  ///< Also plays for as long as this slot's card is being dragged.
    Ref<FeedbackPlayer> Fx_Unplacable;
    Ref<FeedbackPlayer> Fx_Disappear;
    Ref<FeedbackPlayer> Fx_Placed;

    /// Both exist, and are of one kind and one level that is not the highest.
    static bool CheckCanMerge(Ref<NodeEntity> node1, Ref<NodeEntity> node2);
    /// Empties `source`, whose card the caller destroys, and raises the card of `target`.
    static void MergeNode(LoopNodeEntity& source, LoopNodeEntity& target);
    /// Either may be empty.
    static void SwitchNode(LoopNodeEntity& source, LoopNodeEntity& target);

    Faction GetFaction() const { return faction; }
    bool IsCanPlace() const { return !BuildingEntity; }
    int Index() const { return Object().SiblingIndex(); }

    void PlaceItem(NodeEntity& card);
    /// Puts its card back in its place.
    void CancelDrag();
    void RemoveItem() { BuildingEntity = nullptr; }

private:
    void Receive(Ref<NodeEntity> card);
};
