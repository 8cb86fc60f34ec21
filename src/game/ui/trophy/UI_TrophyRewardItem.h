#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;
class UiRect;
class UI_TrophyRewardCell;
struct TrophyReward_Entity;

/// One arena's stretch of the trophy road: its entry block, and its rewards stacked above it.
/// Heights count up from the section's bottom edge, where its pivot lies.
class UI_TrophyRewardItem : public Component {
public:
    Ref<UiRect> itemRectTrans;
    Ref<UiRect> contentRectTrans;  ///< A column of the reward nodes, then the entry block.
    Ref<UiRect> mapGroup;          ///< The entry block; its fourth child holds the units.
    Ref<Text> txt_arena;
    Ref<Text> txt_trophyRequire;
    Ref<Image> img_arena;
    Ref<SceneObject> unitRoot;
    Ref<SceneObject> rewardRoot;
    Ref<Slider> slider_trophy;
    Ref<SceneObject> obj_trophyDot;  ///< The player's marker.
    Ref<Text> txt_trophy;
    Ref<SceneObject> lineTemplate;  ///< A score label.
    Ref<SceneObject> lineRoot;

    /// `rewardIds` are rows of the TrophyReward table, the arena's entry row first.
    void Init(int playerArena, int arena, const std::vector<int>& rewardIds);
    void InitMapGroup(const TrophyReward_Entity& entry);
    void InitRewardCellCount(int count);
    void InitLines();
    void RefreshTrophySlider();
    Routine RefreshUI();
    /// Brings the marker to the middle of the road's window.
    Routine ScrollToTarget();

private:
    void FitMapGroup();
    void FitSection();
    float HeightOfScore(int index) const;
    float MarkerHeight() const;
    float ApproachHeight() const;

    std::vector<Ref<UI_TrophyRewardCell>> rewardCells;  ///< From the top.
    float rewardCellHeight = 260;                       ///< Canvas units.
    int trophyLevel = 0;                                ///< The player's arena.
    int arenaId = 0;
    std::vector<int> scores;
};
