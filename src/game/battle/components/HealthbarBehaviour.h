#pragma once

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class IHealth;
class Image;
class Text;
class UiGroup;

/// The bar over an entity's head. It shows the shield while there is one, then the health, and only once either is
/// hurt.
class HealthbarBehaviour : public Component {
public:
    Ref<UiGroup> healthBarCanvasGroup;
    Ref<Image> healthFillImage;
    Ref<Image> maskFillImage;  ///< Trails behind the fill, to show what a hit took.
    Ref<SceneObject> shieldObj;
    Ref<Image> shieldFillImage;
    Ref<Image> shieldmaskFillImage;
    Ref<Text> healthText;
    Color standartHealthbarColor;
    Color specialHealthbarColor;
    Color standartShieldColor;
    Color specialShieldColor;

    /// `isSpecial` picks the colours of everything that is not the squad.
    void Initialise(Ref<IHealth> targetHealth, bool showAlways, bool isSpecial);
    void OnHealthChanged();
    /// Fades it out, and keeps it off until the next `Initialise`.
    void DisableBar();

private:
    void InitHealthBar();
    void ShowShield();
    void ShowHealth();
    void ShowNumber(float points);
    void Trail(Tween& tween, Ref<Image> mask, float fill);
    void SetPanelActive(bool active);
    Tween FadeTo(float alpha, float seconds);

    Ref<IHealth> targetHealth_;
    Tween maskTween_;
    Tween shieldMaskTween_;
    Tween panelTween_;
    bool showAlways_ = false;
    bool isPanelActive_ = false;
    bool isDisabled_ = false;
};
