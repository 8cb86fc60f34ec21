#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;
struct PlayerInfo;

/// A row of the leaderboard.
class UI_RankingCell : public Component {
public:
    Ref<Text> m_txtRank;
    Ref<Text> m_txtScore;
    Ref<Text> m_txtName;
    Ref<SceneObject> m_rankRoot;  ///< A mark for each medal, then the plain one.
    Ref<Image> m_imgAvatar;
    Ref<Image> m_imgBg;
    const Sprite* m_defaultAvatar = nullptr;

    /// Ranks count from 1.
    void Init(int rank, const PlayerInfo& uiData);
    void SetColor(Color color);
};
