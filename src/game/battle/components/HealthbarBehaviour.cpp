/*
 * Draws a unit's shield or health as a fill, a trailing mask and a number, and fades the whole bar
 * in and out. Initialise ties it to a health source and resets it; after that, each
 * OnHealthChanged picks the shield view while any shield is left, and the health view otherwise.
 * Fades all go through one tween and each trail has its own, so a new one replaces the old.
 */
#include "game/battle/components/HealthbarBehaviour.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/battle/components/RoleInterfaces.h"

namespace {

// Seconds.
constexpr float kTrailTime = 0.1F;
constexpr float kFadeTime = 0.5F;
constexpr float kLastFadeTime = 0.3F;

float HealthShare(const IHealth& health) {
    return InverseLerp(0, health.MaxHealth(), health.CurrentHealth());
}

float ShieldShare(const IHealth& health) {
    return InverseLerp(0, health.MaxShield(), health.CurrentShield());
}

}  // namespace

void HealthbarBehaviour::Initialise(Ref<IHealth> targetHealth, bool showAlways, bool isSpecial) {
    targetHealth_ = targetHealth;
    showAlways_ = showAlways;
    isPanelActive_ = isDisabled_ = false;
    // Fades and trails from an earlier use would otherwise go on writing to the bar that is being
    // reset.
    Tween::KillAll(*this);
    Object().SetActive(false);

    healthFillImage->color = isSpecial ? specialHealthbarColor : standartHealthbarColor;
    shieldFillImage->color = isSpecial ? specialShieldColor : standartShieldColor;
    InitHealthBar();
    healthBarCanvasGroup->alpha = showAlways ? 1 : 0;
}

void HealthbarBehaviour::InitHealthBar() {
    const bool shielded = targetHealth_->MaxShield() > 0;
    // Fill and mask start level, so nothing trails until the first change.
    healthFillImage->fillAmount = maskFillImage->fillAmount = HealthShare(*targetHealth_);
    shieldFillImage->fillAmount = shieldmaskFillImage->fillAmount = ShieldShare(*targetHealth_);
    shieldObj->SetActive(shielded);
    ShowNumber(shielded ? targetHealth_->CurrentShield() : targetHealth_->CurrentHealth());
}

void HealthbarBehaviour::OnHealthChanged() {
    if (isDisabled_ || !targetHealth_) return;
    Object().SetActive(true);
    // Judged by the current shield, where InitHealthBar goes by the maximum: a broken shield gives
    // way to the health view and comes back when healed.
    const bool shielded = targetHealth_->CurrentShield() > 0;
    shieldObj->SetActive(shielded);
    if (shielded) {
        ShowShield();
    } else {
        ShowHealth();
    }
}

void HealthbarBehaviour::ShowShield() {
    const float fill = ShieldShare(*targetHealth_);
    shieldFillImage->fillAmount = fill;
    ShowNumber(targetHealth_->CurrentShield());
    Trail(shieldMaskTween_, shieldmaskFillImage, fill);
    // A full shield leaves the panel as it is; it is ShowHealth that fades it out, at full health.
    if (fill < 1) SetPanelActive(true);
}

void HealthbarBehaviour::ShowHealth() {
    const float fill = HealthShare(*targetHealth_);
    healthFillImage->fillAmount = fill;
    ShowNumber(targetHealth_->CurrentHealth());
    Trail(maskTween_, maskFillImage, fill);
    SetPanelActive(fill < 1);
}

void HealthbarBehaviour::ShowNumber(float points) {
    // The cast drops the fraction: 7.9 shows as 7, and 0.4 becomes 0, which the next line lifts to
    // 1.
    const int whole = static_cast<int>(points);
    healthText->SetText(ToText(points > 0 ? std::max(whole, 1) : 0));  // Whoever still stands never shows 0.
}

void HealthbarBehaviour::Trail(Tween& tween, Ref<Image> mask, float fill) {
    // Two trails on one mask would fight over its fill. The new one starts from where the mask
    // stands, so quick hits make it slide on without a jump.
    tween.Kill();
    tween = Tween::Value(*this, mask->fillAmount, fill, kTrailTime, [mask](float value) {
                mask->fillAmount = value;
            }).SetEase(Ease::InQuint);
}

void HealthbarBehaviour::SetPanelActive(bool active) {
    // A fade already heading the same way is left to run, so a burst of hits does not keep
    // restarting it.
    if (showAlways_ || active == isPanelActive_) return;
    isPanelActive_ = active;
    FadeTo(active ? 1 : 0, kFadeTime);
}

Tween HealthbarBehaviour::FadeTo(float alpha, float seconds) {
    panelTween_.Kill();
    // Starting from the present alpha lets a fade turn round midway without a flicker.
    panelTween_ = Tween::Value(*this, healthBarCanvasGroup->alpha, alpha, seconds,
                               [this](float value) { healthBarCanvasGroup->alpha = value; });
    return panelTween_;
}

void HealthbarBehaviour::DisableBar() {
    // The flag goes up before the fade, so OnHealthChanged returns early and cannot bring the bar
    // back; a second call does nothing.
    if (std::exchange(isDisabled_, true)) return;
    // The object is switched off only when the fade is over, or the bar would vanish at once.
    FadeTo(0, kLastFadeTime).OnComplete([this] { Object().SetActive(false); });
}
