/*
 * Chooses a recruit's card, level and slot in stages, where a later one may overwrite an earlier
 * one. A random draw comes first, then the tutorial's script, and last the copy of a weak card
 * when only one slot is empty and no two cards can merge.
 */
#include "game/board/RecruitDraw.h"

#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/data/GameData.h"
#include "vantor/tools/CoreExtensions.h"

using Vantor::GetRandomItem;

namespace {

using Cards = std::vector<Ref<NodeEntity>>;
using Slots = std::vector<Ref<LoopNodeEntity>>;

struct ScriptedRecruit {
    int cardId;
    std::size_t emptySlot;  ///< Counted among the slots that are empty by then.
};

/// These set up the tutorial's merge and its bond.
constexpr std::array<ScriptedRecruit, 3> kTutorialRecruits{
    {{CardIds::kShield, 10}, {CardIds::kAssault, 5}, {CardIds::kShield, 9}}};

// Recruit 1 takes entry 0 of the script, and recruits after the third keep their random draw. With
// too few empty slots the scripted card stays but lands on the random slot.
void FollowTutorial(RecruitDraw& draw, int number, const Slots& empty) {
    if (number < 1 || number > std::ssize(kTutorialRecruits)) return;
    const ScriptedRecruit& scripted = kTutorialRecruits[number - 1];
    draw.cardId = scripted.cardId;
    if (scripted.emptySlot < empty.size()) draw.slot = empty[scripted.emptySlot];
}

// A card is not compared with itself, or a single card could count as a pair.
bool HasPair(const Cards& cards) {
    return std::ranges::any_of(cards, [&](Ref<NodeEntity> one) {
        return std::ranges::any_of(
            cards, [&](Ref<NodeEntity> other) { return one != other && LoopNodeEntity::CheckCanMerge(one, other); });
    });
}

// Needs at least one card. From levels 2, 1, 1 and 3 it keeps the two of level 1 and copies one of
// them at random. `cards` is a copy, so the caller's list stays whole.
void CopyLowestCard(RecruitDraw& draw, Cards cards) {
    draw.level = std::ranges::min(cards, {}, [](Ref<NodeEntity> card) { return card->Level(); })->Level();
    std::erase_if(cards, [&](Ref<NodeEntity> card) { return card->Level() != draw.level; });
    draw.cardId = GetRandomItem(cards)->CardId();
    Log::Info("场上只有1个空位，其他节点没有相同id和等级，使用等级最低节点的id: {0}, 等级: {1}", draw.cardId,
              draw.level);
}

}  // namespace

RecruitDraw RecruitDraw::For(const NodeManager& board, int number) {
    const Slots empty = board.EmptySlots();
    const Cards cards = board.PlacedCards();
    RecruitDraw draw{.cardId = GetRandomItem(GameData::BattleCard()), .slot = GetRandomItem(empty)};
    if (GameData::IsFirstMatchTutorial()) FollowTutorial(draw, number, empty);
    if (empty.size() == 1 && !cards.empty() && !HasPair(cards)) CopyLowestCard(draw, cards);
    return draw;
}
