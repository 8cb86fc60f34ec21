#pragma once

#include <vector>

#include "vantor/pages/UI_Page.h"

class Animator;
class Button;
class FeedbackPlayer;
class NodeEntity;
class SellButtonDetector;
class Text;
class UI_GameDownUI;
class UI_GamePower;
class UI_KingCardCell;
class UI_PlayerInfo;
class UI_StartButton;

/// The match's HUD. It keeps the match coins, which are never saved, and watches for the squad's defeat.
class View_GamePage : public Vantor::UI_Page {
public:
    Ref<Text> coinText;
    Ref<Text> roundText;
    Ref<Text> sellCoinText;
    Ref<Text> m_txtBrick;
    Ref<SceneObject> m_fxBrick;  ///< An inactive burst, copied for each use.
    Ref<Button> m_btnSetting;
    Ref<UI_PlayerInfo> playerInfo;
    Ref<UI_GamePower> PowerUI;
    Ref<UI_StartButton> StartButton;
    Ref<UI_KingCardCell> kingCardCell;
    Ref<UI_GameDownUI> downUI;
    Ref<Animator> downUiAnimator;
    Ref<::SellButtonDetector> SellButtonDetector;
    Ref<SceneObject> reverseBtnObj;
    Ref<SceneObject> battleTimeObj;
    Ref<Text> letTimeText_Battle;
    Ref<FeedbackPlayer> fx_timeRed;
    float coin_init = 0;  ///< The base of the coin amounts that skill cards name.

    Ref<UI_KingCardCell> CardInfo() const { return kingCardCell; }
    Ref<SceneObject> ReverseBtn() const { return reverseBtnObj; }
    float CoinInit() const { return coin_init; }

    void Initialise() override;
    void PlayShowAnimation() override {}
    void PlayHideAnimation() override {}
    void OpenSettingPage();

    // Match coins. Each change sends "OnCoinChanged".

    float Coin() const { return coin_; }
    bool isCoinEnough(float coin) const { return coin <= coin_; }
    void AddCoin(float coin);
    /// Test `isCoinEnough` first.
    void ConsumeCoin(float coin) { AddCoin(-coin); }
    void RefreshCoinText();

    void ShowSellButton(const NodeEntity& buildingEntity);
    void HideSellButton();
    /// Pays the price that was last shown.
    void SellBuilding(const NodeEntity& buildingEntity);

    /// Bricks fly from `pos`, on the canvas, to their counter, which then shows the new total.
    void PlayBrickFx(int num, Vec3 pos);

    // The phases have no time limit, so neither counts `totalTime` down.

    void StartPrepareTimeUpdate(float totalTime);
    void StartBattleTimeUpdate(float totalTime);
    /// The prepare routine or the defeat watch, whichever was started last.
    RoutineHandle PhaseRoutine() const { return phaseRoutine_; }

    /// A countdown that loses the match when it runs out. No floor starts it.
    Routine TimeUpdateRoutine(float totalTime);
    void ForceSetLeftTime(float /*time*/) {}

    // Cards drawn in proportion to their weights; `kNoCard` from an empty list.

    static constexpr int kNoCard = -1;
    int GetBattleCard();
    int GetMoveCard() { return DrawCard(moveCards_); }
    /// An index into the cards of the last draw.
    int GetRandomCardByWeight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPhaseRoutine(Routine routine);
    Routine StartPrepare();
    Routine UpdateBattleTimeRoutine();
    int DrawCard(const std::vector<int>& cards);

    float coin_ = 0;
    float sellCoinPrice_ = 0;
    int round_ = 0;
    RoutineHandle phaseRoutine_;
    std::vector<int> moveCards_;
    std::vector<int> weights_;
    float leftTime_ = 0;
};
