#pragma once

#include <deque>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class UINodeMainBuilding;
struct Building_Entity;

/// One building of the base: its levels' models, and the one that rises as bricks are paid into it.
class Main_Building : public Component, public ClickHandler {
public:
    /// The child of every level's model whose height shows how much of it is paid for.
    static constexpr const char* mask = "Mask";

    Ref<SceneObject> buildingNode;  ///< Child k is the model of level k + 1.
    Ref<UINodeMainBuilding> uiNode;

    Ref<UINodeMainBuilding> UINode() const { return uiNode; }
    int Level() const { return level; }

    /// `index` picks its camera. With `isShowSingle` a level's model replaces the last one's.
    void Init(int builtLevel, int index, bool isShowSingle);
    /// Shows it complete at that level.
    void Refresh(int shownLevel) const;
    /// Makes it the one to build next, as far as the saved bricks have raised it.
    void SetNext(const Building_Entity& data);
    void FillBuildingFromSave(float value) const;
    bool IsNextTarget() const { return m_canSelect; }
    void SetCannotSelect() { m_canSelect = false; }

    /// Only for the next one to build, and a player who has a brick.
    void OpenConstruction();
    /// Announces a `FillBuilding` whose bricks are paid and still in the air. Construction stays open for it.
    void ExpectFill() { ++expectedFills_; }
    /// Raises the next level to that share of its height, after the fills before it. At 1 the level is built.
    void FillBuilding(float endValue);
    /// Closes construction.
    static void ClearUpgrade();

    void OnPointerClick(const PointerEvent& /*event*/) override { OpenConstruction(); }

protected:
    void OnDestroy() override;

private:
    int ModelCount() const { return buildingNode->ChildCount(); }
    SceneObject& ModelOf(int modelLevel) const { return buildingNode->Child(modelLevel - 1); }
    void SetFill(int modelLevel, float value) const;
    void PlayNextFill();
    void OnTweenFinish(float value);
    void LevelUp();

    int level = 0;
    int m_index = 0;
    bool m_isSingleShow = false;
    bool m_canSelect = false;
    bool m_isUpgrading = false;
    Ref<SceneObject> m_mask;
    std::deque<Tween> tweens;  ///< The first is playing.
    Tween m_curTween;
    int expectedFills_ = 0;
};
