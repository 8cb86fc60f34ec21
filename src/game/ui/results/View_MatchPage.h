#pragma once

#include "vantor/pages/UI_Page.h"

class Animator;
class UI_PlayerInfo;

/// Picks the opponent, shows both sides and their decks, and starts the match once the raid scene is ready.
class View_MatchPage : public Vantor::UI_Page {
public:
    static constexpr const char* kShowClip = "BattleUIShow";
    static constexpr const char* kHideClip = "BattleUIOut";

    Ref<UI_PlayerInfo> playerInfo;
    Ref<UI_PlayerInfo> enemyInfo;
    Ref<SceneObject> playerCardRoot;
    Ref<SceneObject> enemyCardRoot;
    Ref<Animator> m_ani;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// A longer way to the start of the match, with a search for the opponent. The page does not use it.
    Routine ShowAnimation();

private:
    void Init();
    void PickOpponent();
    void InitCards();
    Routine GM_StartGame();
    void OnMatchFinish();

    // The lengths of the two clips, in seconds.
    float m_showTime = 0;
    float m_hideTime = 0;
};
