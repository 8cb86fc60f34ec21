#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/board/BoardGrid.h"

class FeedbackPlayer;
class Image;
class MeshRenderer;
class NodeEntity;
class Text;

/// What a board card shows around its figure: level, bond, merge marks, item marks and energy.
class UiNodeBuilding : public Component {
public:
    /// Its child at a card's id is that card's look, whose child 0 is the bonded look and child 1 the plain one.
    Ref<SceneObject> unitRoot;
    Ref<Text> m_txtLevel;
    Ref<Image> m_imgLevel;
    Ref<SceneObject> m_goArrow;
    Ref<SceneObject> levelUpTip;
    Ref<SceneObject> m_goBuff;
    Ref<Image> m_imgBuff;
    // In the order of `BoardGrid::kSides`. They are models, so that the figures stand on them and not behind them.
    std::array<Ref<SceneObject>, BoardGrid::kSides.size()> m_goLines;
    std::array<Ref<MeshRenderer>, BoardGrid::kSides.size()> m_imgLines;
    Ref<SceneObject> adrenaline;
    Ref<SceneObject> ammonBox;
    Ref<SceneObject> bodyArmor;
    Ref<SceneObject> medkit;

    // All that follows is optional.
    Ref<Image> energyFill;
    Ref<Image> cdFill;
    Ref<Image> icon;
    Ref<SceneObject> sellTip;
    Ref<FeedbackPlayer> fx_show;
    Ref<FeedbackPlayer> fx_active;
    Ref<FeedbackPlayer> fx_getEnergy;
    Ref<FeedbackPlayer> fx_levelUp;
    Ref<FeedbackPlayer> fx_buffUp;
    Ref<FeedbackPlayer> Fx_canSelect;
    Ref<FeedbackPlayer> Fx_cannotSelect;
    Ref<FeedbackPlayer> Fx_combine;
    Ref<FeedbackPlayer> Fx_Reset;

    void Init(NodeEntity& building, int initialEnergy, int maxEnergy);
    void UpdateLevel(int level);
    void SetBondState(bool isBond);
    void SetLineState(const BondLines& isShow);
    /// The level badge turns grey when neither is set.
    void SetArrowState(bool isShow, bool isClear);

    void ResetBuff();
    /// Shows the mark of that item card; any other id does nothing.
    void ActiveBuff(int buffId);

    void UpdateEnergyFill(int currentEnergy, int maxEnergy, bool isActive);
    void UpdateCDFill(float cdPercent);
    void ShowCDSlider() { ShowBars(false, true); }
    void ShowEnergySlider() { ShowBars(true, false); }

    Ref<FeedbackPlayer> FxShow() const { return fx_show; }
    Ref<SceneObject> LevelUpTip() const { return levelUpTip; }
    Ref<Image> Icon() const { return icon; }
    Ref<SceneObject> SellTip() const { return sellTip; }

private:
    void ShowLookOf(int cardId);
    void ShowBars(bool energy, bool coolDown);

    Ref<NodeEntity> m_building;
    Ref<SceneObject> m_curNode;
    float energyPercent = 0;
};
