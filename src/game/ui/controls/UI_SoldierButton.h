#pragma once

#include "engine/scene/Component.h"

class Button;
class FeedbackPlayer;
class Image;
class Text;

/// A deploy button, with the count of waiting units and the time until the next. A press deploys nothing at present.
class UI_SoldierButton : public Component {
public:
    Ref<FeedbackPlayer> fx_show;
    Ref<FeedbackPlayer> fx_get;
    Ref<Button> btn_deploy;
    Ref<Text> txt_soldierCount;
    Ref<Image> image_fill;
    Ref<SceneObject> obj_lightFx;  ///< Shows while the count is full.

    /// Shows the button, unless the save holds an interrupted battle.
    void Init();
    /// Celebrates a count that is the highest so far.
    void SetCount(int currentCount, int maxCount);
    /// Starts the countdown over.
    void SetTime(float time);
    void StopCountdown();

private:
    void OnDeploy();
    Routine CountDown();

    int lastCount = 0;
    float totalTime = 0;
};
