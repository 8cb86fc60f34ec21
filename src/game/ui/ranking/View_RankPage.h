/*
 * Declares the leaderboard page with its row limit, row colours and scene references.
 */
#pragma once

#include "engine/core/HtmlColor.h"
#include "vantor/pages/UI_Page.h"

class Image;
class Text;
class UI_RankingCell;

/// The leaderboard of the player's arena.
class View_RankPage : public Vantor::UI_Page {
public:
    // The number of rows InitRank asks for, however many players are ranked.
    static constexpr int k_RankMax = 50;
    static constexpr Color k_ColorGold = HtmlColor("#FFF18A");
    static constexpr Color k_ColorSilver = HtmlColor("#C6EFFF");
    static constexpr Color k_ColorBronze = HtmlColor("#FFB794");
    // For every rank below the medals.
    static constexpr Color k_ColorBlue = HtmlColor("#49A9FF");
    static constexpr Color k_ColorGreen = HtmlColor("#9BFFA3");

    Ref<Text> m_txtTrophy;
    Ref<Image> m_imgTrophy;
    Ref<SceneObject> m_goRankCell;  ///< The row to copy.
    Ref<SceneObject> m_content;
    Ref<UI_RankingCell> m_myRank;  ///< The player's row once more, under the list.

    // Needs no page, as the colour depends on the two arguments alone.
    static Color GetColor(int rank, bool isSelf);

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void InitTop();
    void InitRank();
    // Renews the rows only; the arena header keeps what InitTop last set.
    void ForceRefresh() { InitRank(); }
};
