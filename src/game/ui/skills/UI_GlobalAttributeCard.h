#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
class Text;
struct Skill_Entity;

/// One skill on offer in `View_GameCardPopup`.
class UI_GlobalAttributeCard : public Component {
public:
    // The animator's triggers, each with the rarity counted from 0.
    static constexpr const char* kShowTrigger = "card_show_{0}";
    static constexpr const char* kIdleTrigger = "card_idle_{0}";
    static constexpr const char* kOutTrigger = "card_out_{0}";
    static constexpr const char* kChooseTrigger = "card_choose_{0}";
    /// Real seconds from the choice until the popup closes.
    static constexpr float kChoiceTime = 0.7F;

    Ref<Button> card_btn;
    Ref<Image> skillIcon;
    Ref<Text> skillName;
    Ref<Text> skillDesc;
    Ref<Animator> animator;  ///< The first one below, when unset.

    void Init(int id);
    void Show() { Trigger(kShowTrigger); }
    void Idle() { Trigger(kIdleTrigger); }
    void Hide() { Trigger(kOutTrigger); }
    void AddButtonEvent();
    void ChooseSkillCard();

private:
    std::string Description() const;
    void Trigger(std::string_view pattern);
    Routine PlayFx();

    const Skill_Entity* skill_Entity = nullptr;
    int skillId = 0;
    int rarity = 0;
};
