/*
 * Fills one leaderboard row from a rank and a player's data, and lets the caller tint its
 * background.
 */
#include "game/ui/ranking/UI_RankingCell.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/PlayerInfo.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

namespace {

// Has to match the number of medal marks under m_rankRoot.
constexpr int kMedalCount = 3;

}  // namespace

void UI_RankingCell::Init(int rank, const PlayerInfo& uiData) {
    m_txtRank->SetText(ToText(rank));
    m_txtScore->SetText(ToText(uiData.score));
    m_txtName->SetText(uiData.name);
    LoadSpriteInto(m_imgAvatar, UI_PlayerInfo::AvatarAddress(uiData.avatarId));

    // The last child is the plain mark. With four children, rank 2 shows child 1 alone and rank 4
    // shows child 3 alone.
    const int plainMark = m_rankRoot->ChildCount() - 1;
    for (int i = 0; i < plainMark; ++i) m_rankRoot->Child(i).SetActive(rank == i + 1);
    m_rankRoot->Child(plainMark).SetActive(rank > kMedalCount);
}

void UI_RankingCell::SetColor(Color color) {
    m_imgBg->color = color;
}
