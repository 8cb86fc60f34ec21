#pragma once

#include "engine/scene/Component.h"

class FeedbackPlayer;
class UI_PlayerInfo;

/// Over the enemy leader: who he is, and his capture.
class UiNodePresident : public Component {
public:
    Ref<SceneObject> arrowTip;
    Ref<SceneObject> captureTip;
    Ref<FeedbackPlayer> fx_Capture;
    Ref<UI_PlayerInfo> enemyInfo;

    void ShowCaptureTip();

protected:
    void OnStart() override;
};
