/*
 * Fills one skill card from its table row, then carries the player's choice back to the popup.
 * Init has to come first, because it finds the animator and sets the rarity that the triggers are
 * built from. Presses count only after AddButtonEvent, and a choice plays its effect before it
 * closes the whole popup.
 */
#include "game/ui/skills/UI_GlobalAttributeCard.h"

#include "engine/core/NumberText.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "game/ui/cards/CardDescription.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/skills/SkillRound.h"
#include "game/ui/skills/View_GameCardPopup.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::UIManager;

namespace {

// The skills that pay coins.
constexpr int kFirstCoinSkill = 51;
constexpr int kLastCoinSkill = 59;

}  // namespace

void UI_GlobalAttributeCard::Init(int id) {
    skillId = id;
    if (!animator) animator = Object().GetInChildren<Animator>();
    skill_Entity = &ExcelConfig::Instance().skill.At(id);
    // The table counts rarity from 1 and the trigger names count from 0, so a row with 3 plays
    // "card_choose_2".
    rarity = skill_Entity->rarity - 1;
    LoadSpriteInto(skillIcon, CardArt::SkillIconAddress(skill_Entity->icon));
    skillName->SetText(skill_Entity->name);
    skillDesc->SetText(Description());
}

std::string UI_GlobalAttributeCard::Description() const {
    if (skillId < kFirstCoinSkill || skillId > kLastCoinSkill) return skill_Entity->desc;
    const float roundCoins = SkillRound().coin_rate * UIManager::GetPage<View_GamePage>()->CoinInit();
    // The cast drops the fraction: a coin_rate of 1.5, a CoinInit of 50 and an effect_value of 0.5
    // give 37.5, shown as 37.
    const int coins = static_cast<int>(roundCoins * skill_Entity->effect_value);
    return WithGapsFilled(skill_Entity->desc, "{value}", ToText(coins));
}

void UI_GlobalAttributeCard::AddButtonEvent() {
    Vantor::Tools::AddButtonEvent(card_btn, {this, &UI_GlobalAttributeCard::ChooseSkillCard});
    skillName->Object().SetActive(true);
}

void UI_GlobalAttributeCard::ChooseSkillCard() {
    Log::Info("玩家获得技能: {0}", skillId);
    // The popup strips every card's button before the effect starts, so no second choice can come
    // in while it plays.
    UIManager::GetPage<View_GameCardPopup>()->ChooseSkill(*this, skillId);
    StartRoutine(PlayFx());
}

Routine UI_GlobalAttributeCard::PlayFx() {
    Trigger(kChooseTrigger);
    co_await RealSeconds(kChoiceTime);
    co_await NextFrame();
    UIManager::GetPage<View_GameCardPopup>()->HidePage();
}

void UI_GlobalAttributeCard::Trigger(std::string_view pattern) {
    Vantor::Tools::PlayTriggerAni(animator, Filled(pattern, rarity));
}
