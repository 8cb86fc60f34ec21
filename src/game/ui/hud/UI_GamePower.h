#pragma once

#include "engine/scene/Component.h"
#include "game/data/Enums.h"

class Animator;
class FeedbackPlayer;
class Text;
class UI_PlayerInfo;

/// The HUD's panel that says whether each side is preparing or ready.
class UI_GamePower : public Component {
public:
    Ref<Animator> powerUIAnimator;
    Ref<Text> leftTimeText_Prepare;
    Ref<Text> playPowerText;
    Ref<Text> enemyPowerText;
    Ref<UI_PlayerInfo> playerInfo;
    Ref<SceneObject> playerReady;
    Ref<SceneObject> playerPreparing;
    Ref<SceneObject> enemyReady;
    Ref<SceneObject> enemyPreparing;
    Ref<FeedbackPlayer> fx_timeIdle;
    Ref<FeedbackPlayer> fx_timeRed;
    Ref<FeedbackPlayer> fx_PlayerGainPower;
    Ref<FeedbackPlayer> fx_PlayerLosePower;
    Ref<FeedbackPlayer> fx_EnemyGainPower;
    Ref<FeedbackPlayer> fx_EnemyLosePower;
    Ref<FeedbackPlayer> fx_readyPlayer;
    Ref<FeedbackPlayer> fx_readyEnemy;

    Ref<Animator> PowerUIAnimator() const { return powerUIAnimator; }
    Ref<Text> LeftTimeText_Prepare() const { return leftTimeText_Prepare; }
    Ref<FeedbackPlayer> fx_TimeIdle() const { return fx_timeIdle; }
    Ref<FeedbackPlayer> fx_TimeRed() const { return fx_timeRed; }

    /// Marks both sides as preparing.
    void ShowPrepareInfo();
    void ShowPlayerReady();
    void ShowPlayerInfo();

    void RefreshPowerUI(int power, Faction faction);
    /// Floats a gain or a loss of power over that side.
    void ShowPowerUIFx(int power, Faction faction);
    void UpdateHeart() {}

private:
    Ref<FeedbackPlayer> PowerFx(bool isGain, Faction faction) const;
};
