#pragma once

#include "game/data/Enums.h"
#include "vantor/pages/UIManager.h"

class Animator;
class FeedbackPlayer;
class UI_PlayerInfo;

/// Compares both sides' hearts after an exchange, and breaks the one that was lost. Its first child is its content.
class View_HeartBrokenPage : public Vantor::UI_Page {
public:
    static constexpr const char* kShowTrigger = "show";
    static constexpr const char* kOutTrigger = "out";
    static constexpr float kSlideTime = 0.5F;  ///< What each of the two clips is given.

    Ref<UI_PlayerInfo> playerInfo;
    Ref<UI_PlayerInfo> enemyInfo;  ///< For the opener to fill.
    /// Equally many hearts. In each, child 0's child 1 is the full heart, and child 1's child 0 breaks it.
    Ref<SceneObject> playerHealthRoot;
    Ref<SceneObject> enemyHealthRoot;
    Ref<Animator> animator;
    Ref<SceneObject> fx_playerWin;
    Ref<SceneObject> fx_enemyWin;
    Ref<SceneObject> fx_draw;

    void Initialise() override { isInited = false; }
    void PlayShowAnimation() override { Vantor::UIManager::OnPageOpened(*this); }
    void PlayHideAnimation() override { Vantor::UIManager::OnPageClosed(*this); }

    void Init();
    /// The healths are those before the loss. It closes by itself, unless the match has ended.
    void ShowHealthProgress(int maxHealth, int playerHealth, int enemyHealth, Faction takeDamageFaction);

protected:
    void OnEnable() override { Init(); }

private:
    Routine PlayExchange(Ref<FeedbackPlayer> breaking, Faction loser);

    bool isInited = false;
};
