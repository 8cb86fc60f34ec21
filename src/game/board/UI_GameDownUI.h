#pragma once

#include "engine/scene/Component.h"

class Text;
class View_GamePage;

/// The HUD's bottom bar, which recruits cards at a price that climbs through the whole match.
class UI_GameDownUI : public Component {
public:
    Ref<SceneObject> rerollButton;
    Ref<SceneObject> freeRerollButton;
    Ref<Text> rerollCoinText;
    Ref<Text> freeRerollText;
    Ref<SceneObject> _reroll;  ///< This and `_start` are hidden during a battle.
    Ref<SceneObject> _start;
    Ref<SceneObject> _frame;  ///< This and `_card` are optional, and hidden in every phase.
    Ref<SceneObject> _card;

    void Init();
    void RefreshReroll();
    void OnClickReroll();
    /// Puts a new card on an empty slot, without payment.
    void SpawnNodeEntity();
    void AddFreeReroll(int count);
    void OnPhaseChange();

    Ref<SceneObject> RerollButton() const { return rerollButton; }
    /// One more than the recruits of this match.
    int RerollCount() const { return rerollCount; }
    bool CanPayForRecruit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PayForRecruit();
    void ShowOffer();

    Ref<View_GamePage> gamePage;
    int rerollCount = 1;
    float rerollCoinPrice = 0;  ///< Match coins, 0 or more.
    int freeRerollCount = 0;
};
