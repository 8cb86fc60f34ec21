#pragma once

#include "engine/scene/Component.h"

class Button;

/// Ends the prepare phase. It is grey until the match's first recruit.
class UI_StartButton : public Component {
public:
    Ref<Button> m_startButton;
    Ref<SceneObject> m_startButton_grey;

    Ref<Button> StartButton() const { return m_startButton; }

    void Init();
    void RefreshClickable(bool isClickable);
    void OnClickStartButton();
};
