#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class LoopNodeEntity;
class NodeEntity;
class View_GamePage;

/// The finger on a slot: a touch shows its card's info, and a drag merges, swaps or sells the card.
class NodeDragHandler : public Component, public PressHandler, public DragHandler {
public:
    float dragHeight = 1;  ///< How far above the ground a held card floats.
    bool enableSell = false;
    bool enableSwitch = true;  ///< Whether a drop that is no merge swaps the two slots.
    Ref<SceneObject> sellTip;  ///< Optional; shown while the card is held over the sell button.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void ShowCardInfo() const;
    void HideCardInfo() const;
    void ShowLevelUpTips(bool isShow) const;

    void OfferSale();
    void FollowSellHover();
    void RestSellButton();
    void ShowSellTip(bool isShow) const;
    void Sell();

    void DropAt(Vec2 screenPoint);
    void DropOn(Ref<LoopNodeEntity> target);
    void MergeInto(LoopNodeEntity& target);
    void PutBack() const;

    Ref<LoopNodeEntity> loopNodeEntity;
    Ref<LoopNodeEntity> currentNode;  ///< The slot that the running drag began on.
    Ref<NodeEntity> buildingEntity;   ///< The card touched last.
    Ref<View_GamePage> gamePage;
    bool isDraging = false;
    bool m_hasDragged = false;  ///< Whether this touch became a drag.
    bool isHoverOnSell = false;
};
