#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/Enums.h"

class Image;
class Slider;
class Text;
class Tween;
struct Enhance_Entity;

/// One step of the enhance ladder: a permanent upgrade that is bought with gold.
class UI_EnhanceCell : public Component {
public:
    static constexpr float kEffectTime = 0.3F;  ///< Seconds.

    Ref<Image> item;
    Ref<Image> item_grey;
    Ref<SceneObject> item_color;  ///< Its second child shows on a reached step.
    Ref<Text> txt_level;
    Ref<Text> txt_description;
    Ref<SceneObject> UpgradeTip;

    // The offer to buy.
    Ref<SceneObject> UpgradePopup;
    Ref<Text> txt_name;
    Ref<Text> txt_Description;
    Ref<SceneObject> btn_Upgrade;
    Ref<Text> txt_Upgrade;
    Ref<SceneObject> btn_Upgrade_grey;
    Ref<Text> txt_Upgrade_grey;

    // How far the player has climbed.
    Ref<Slider> m_slider;
    Ref<SceneObject> m_line;  ///< Rests across the middle of the highest step reached.
    Ref<Image> m_locktop;     ///< The covers of the two halves.
    Ref<Image> m_lockdown;

    int EnhanceId() const { return enhanceId; }
    int Cost() const { return cost; }
    bool IsNextStep() const;
    bool IsUpgradePopupShow() const { return UpgradePopup->IsActive(); }
    SceneObject& Item() const;
    SceneObject& BtnUpgrade() const { return *btn_Upgrade; }

    /// Sets up step `index` + 1.
    void Initialise(int index);
    /// What the step adds to what the player has.
    std::string GetDestription() const;
    std::string GetName() const;
    void RefreshGold();

    /// Buys the step. Nothing happens when the gold is short.
    void OnClickUpgrade();
    void HideUpgradePopup();
    void HideAllUpgradPopup() {}

    /// The line leaves this step by its top.
    void PlayLevelupEffect();
    /// The line comes up from a whole step below.
    void PlayLevelupEffect_New();
    /// The line comes in by the bottom, once it has left the step below.
    void PlayLevelupEffect2();
    void HideLine() { m_line->SetActive(false); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsReached() const;
    float BaseEffect() const;
    void LoadIcons();
    void ShowProgress();

    float Height() const;
    void SetLineY(float y);
    Tween Climb(Ref<Image> cover, Vec2 bar, Vec2 lineY);

    int enhanceId = 0;
    int cost = 0;
    const Enhance_Entity* enhance_Entity = nullptr;
    Enhance_UpType enhance_UpType = Enhance_UpType::Trap_Atk;
};
