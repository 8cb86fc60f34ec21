#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class Image;
class Text;

/// A stack of one skill card. Dragging it aims a circle at the ground; dropping it does not spend it.
class UI_SkillCard : public Component, public DragHandler {
public:
    Ref<SceneObject> inactiveBtn;
    Ref<SceneObject> activeBtn;
    // One of each pair is on either face. The icons are optional.
    Ref<Image> icon;
    Ref<Image> icon2;
    Ref<Text> count1;
    Ref<Text> count2;

    int CardCount() const { return cardCount; }
    bool IsDraging() const { return isDraging_; }
    /// Empty unless it is aiming.
    Ref<SceneObject> Circle() const { return circleObj; }

    void Init(int id);
    void AddCard(int count);
    void UseCard(Vec3 /*targetPos*/) {}

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& /*event*/) override { StopAiming(); }

protected:
    void OnDisable() override { StopAiming(); }

private:
    void Aim(Vec3 position, bool isOverBoard);
    void StopAiming();

    int cardId = 0;
    int cardCount = 0;
    bool isDraging_ = false;
    Ref<SceneObject> circleObj;
};
