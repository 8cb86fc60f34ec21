#pragma once

#include <vector>

#include "vantor/pages/UIManager.h"

class UI_GlobalAttributeCard;

/// Offers three skill cards, of which the player picks one.
class View_GameCardPopup : public Vantor::UI_Page {
public:
    Ref<SceneObject> normalTip;
    Ref<SceneObject> catchUpTip;
    Ref<SceneObject> cardRoot;  ///< Holds exactly three cards.
    bool isCatachUp = false;    ///< Set before showing: the catch-up tip replaces the normal one.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override { Vantor::UIManager::OnPageClosed(*this); }

    /// Deals anew.
    void Init();
    /// Draws a skill's id by this round's weights. A skill's type is the tens of its id.
    int GetSkill(int skillType);
    /// An index into the skills of the last draw.
    int GetRandomCardByWeight() const;
    /// Sends the other cards away, and takes no further choice.
    void ChooseSkill(const UI_GlobalAttributeCard& card, int skillId);
    void EnemyGetSkill() {}

private:
    Routine Deal();

    std::vector<Ref<UI_GlobalAttributeCard>> cards;
    std::vector<int> skillIds;
    std::vector<int> weights;
};
