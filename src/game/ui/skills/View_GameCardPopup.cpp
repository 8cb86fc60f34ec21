/*
 * Deals the cards each time the popup is shown, drawing every card's skill by weight from the
 * skills of its type. A choice disarms all the cards and sends the others away, and the chosen
 * card closes the popup itself once its effect has played. The id and weight lists are refilled
 * for each draw and must stay parallel, since an index drawn from one is looked up in the other.
 */
#include "game/ui/skills/View_GameCardPopup.h"

#include <array>

#include "game/data/tables/ListCell.h"
#include "game/services/NewAudioController.h"
#include "game/ui/skills/SkillRound.h"
#include "game/ui/skills/UI_GlobalAttributeCard.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/WeightedDraw.h"

namespace {

constexpr int kSkillsPerType = 10;
// One entry for each card, in order; with a fourth card, at() would throw. Type 0 takes the ids
// below 10, and type 1 those from 10 to 19.
constexpr std::array kCardTypes{0, 0, 1};

}  // namespace

void View_GameCardPopup::Initialise() {
    cards = cardRoot->GetAllInChildren<UI_GlobalAttributeCard>();
}

void View_GameCardPopup::PlayShowAnimation() {
    Init();
    Vantor::UIManager::OnPageOpened(*this);
}

void View_GameCardPopup::Init() {
    normalTip->SetActive(!isCatachUp);
    catchUpTip->SetActive(isCatachUp);
    StartRoutine(Deal());
}

Routine View_GameCardPopup::Deal() {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->Init(GetSkill(kCardTypes.at(i)));
        cards[i]->Idle();
    }
    co_await NextFrame();
    for (const auto card : cards) card->AddButtonEvent();
}

int View_GameCardPopup::GetSkill(int skillType) {
    skillIds.clear();
    weights.clear();
    const std::vector<float> roundWeights = ListCell::Floats(SkillRound().skill_weight_rate);
    for (const Skill_Entity& skill : ExcelConfig::Instance().skill) {
        if (skill.id / kSkillsPerType != skillType) continue;
        skillIds.push_back(skill.id);
        // The size so far is the skill's place within its type, so each type reads the round's
        // list from the start. The cast cuts fractions: 2.7 weighs 2.
        weights.push_back(static_cast<int>(roundWeights.at(weights.size())));
    }
    return skillIds.at(GetRandomCardByWeight());
}

int View_GameCardPopup::GetRandomCardByWeight() const {
    return Vantor::DrawByWeight(weights);
}

void View_GameCardPopup::ChooseSkill(const UI_GlobalAttributeCard& card, int /*skillId*/) {
    NewAudioController::ClickBtn();
    for (const auto other : cards) {
        if (other.Get() != &card) other->Hide();
        Vantor::Tools::RemoveAllButtonEvent(other->card_btn);
    }
}
