#pragma once

#include "vantor/pages/UI_Page.h"

/// Short hints during a match. Each tip is a direct child.
class View_InGameTipsPopup : public Vantor::UI_Page {
public:
    enum Tip { kStartTip = 1, kNextFloorTip, kPresidentTip, kNoEmptySlotTip, kNextRoomTip };

    Ref<SceneObject> startTip;
    Ref<SceneObject> nextTip;
    Ref<SceneObject> presidentTip;
    Ref<SceneObject> noEmptyTip;
    Ref<SceneObject> nextRoomTip;  ///< The floor switches this one itself, for as long as a room is to be chosen.

    /// Hides every tip.
    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Shows a `Tip` for two seconds. One that is up already keeps its timer.
    void ShowTip(int tipIndex);

private:
    Ref<SceneObject> TipAt(int tipIndex) const;
};
