#pragma once

#include "engine/scene/Component.h"

class Image;

/// Toggles a direction, and then has to cool down. Nothing reads the direction at present.
class UI_ReverseBtn : public Component {
public:
    float cd = 10;  ///< Seconds.
    Ref<SceneObject> btn;
    Ref<SceneObject> btn_grey;  ///< Lies under `btn`, and so shows during the cooldown.
    Ref<Image> fillImg;
    // One of each pair is on either button.
    Ref<SceneObject> clockwise;
    Ref<SceneObject> clockwise2;
    Ref<SceneObject> anticlockwise;
    Ref<SceneObject> anticlockwise2;

    bool IsClockwise() const { return isClockwise; }
    void Reverse();

protected:
    void OnStart() override { ShowDirection(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDirection();
    void SetReady(bool isReady);
    Routine CoolDown();

    bool isClockwise = false;
    bool isInCd = false;
};
