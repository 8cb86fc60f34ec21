#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class FeedbackPlayer;
class Image;
class LoopNodeEntity;
class Text;
class UI_BuildingFrame;

/// The view of one card: its art in its rarity's frame, its level and its stars. One that takes the pointer deploys
/// its unit onto the battlefield, by a drag or by a click.
class UI_Building : public Component, public ClickHandler, public DragHandler {
public:
    Ref<Image> icon;
    Ref<Image> cardRarityImage;
    Ref<SceneObject> m_goLevelShort;
    Ref<Text> buildingLevelText;  ///< Optional, as is `starRoot`.
    Ref<SceneObject> m_goLevelLong;
    Ref<Text> m_txtLevelLong;
    Ref<SceneObject> starRoot;
    Ref<SceneObject> highlightFrame;

    bool takesPointer = false;
    bool isClickMode = false;  ///< A click deploys, and a drag does not.
    float buildingPrice = 0;
    Ref<UI_BuildingFrame> buildingFrame;  ///< Only a view that deploys needs one.
    Ref<FeedbackPlayer> fx_bigger;
    Ref<FeedbackPlayer> fx_smaller;
    Ref<FeedbackPlayer> fx_normal;

    /// The level reads "2" when `showTextShort`, and else "Lv.2". The stars stay as they are.
    void Init(int id, int level, bool showTextShort);
    void ShowStar(int level);
    void SetClickTimes(int times);
    void ShowLevelUpTips(bool /*isShow*/) {}

    /// 0 for none.
    int CardId() const { return cardId; }
    Ref<SceneObject> StarRoot() const { return starRoot; }
    Ref<SceneObject> HighlightFrame() const { return highlightFrame; }

    // Deploying

    bool WantsPointer() const override { return takesPointer; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    bool IsDraging() const { return isDraging_; }
    void SpawnSoldier() { Deploy({}); }
    /// Loads the preview that follows the drag.
    void CreateBuildingObj(Vec3 position);
    void CancelDrag();
    /// Pays for the card, and empties and hides the view.
    void DragCompleted(bool autoDestroy);

protected:
    void OnEnable() override { RestoreSize(); }
    void OnDisable() override;

private:
    void RememberHome();
    void ReturnHome();
    void ShowLevel(int level, bool showTextShort);
    void LoadArt();

    void Deploy(Vec3 position) const;
    void MakePreview(const Template& source, Vec3 position);
    void DestroyPreview();
    /// Returns the level that the card would have there.
    int EnterSlot(LoopNodeEntity& slot);
    void Shrink(bool isSmall) const;
    void RestoreSize() const;

    int cardId = 0;
    int clickTimes = 0;
    bool isDraging_ = false;
    int previewRequests_ = 0;  ///< Only the last one asked for is built.
    Ref<SceneObject> buildingObj;
    Ref<LoopNodeEntity> lastNode;
    Ref<LoopNodeEntity> currentNode;

    // Its home, noted at the first `Init`.
    Ref<SceneObject> uiRoot;
    int siblingIndex = -1;
    Vec3 originalPos{};
};
