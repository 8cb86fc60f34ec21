#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct TrophyReward_Entity;

/// A reward on the trophy road: gold or a card pack.
class UI_TrophyRewardCell : public Component {
public:
    Ref<Image> img_bg;
    Ref<Image> img_reward;
    Ref<Text> txt_rewardCount;
    Ref<SceneObject> btn_get;
    Ref<SceneObject> obj_claimed;

    void Init(const TrophyReward_Entity& reward, int arenaId);
    void GetReward();

private:
    const TrophyReward_Entity* trophyReward = nullptr;
};
