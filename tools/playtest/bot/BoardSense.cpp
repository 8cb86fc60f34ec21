#include "playtest/bot/BoardSense.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/BoardGrid.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/UI_GameDownUI.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/pages/UIManager.h"

namespace {

using Slots = std::vector<Ref<LoopNodeEntity>>;
/// The card id in each slot, or 0.
using Kinds = std::vector<int>;

struct Move {
    std::size_t from;
    std::size_t to;
};

std::optional<Move> FindMerge(const Slots& slots) {
    for (std::size_t to = 0; to < slots.size(); ++to) {
        for (std::size_t from = to + 1; from < slots.size(); ++from) {
            if (LoopNodeEntity::CheckCanMerge(slots[from]->BuildingEntity, slots[to]->BuildingEntity)) {
                return Move{from, to};
            }
        }
    }
    return std::nullopt;
}

/// Counts the cards that touch one of their kind, and to break ties the touching pairs.
int BondScore(const Kinds& kinds) {
    constexpr int kBondedCard = 10;
    const int rows = static_cast<int>(kinds.size()) / BoardGrid::kColumns;
    int score = 0;
    for (int slot = 0; slot < std::ssize(kinds); ++slot) {
        const auto touching = std::ranges::count_if(BoardGrid::kSides, [&](Vec2i side) {
            const Vec2i cell = BoardGrid::CellOf(slot) + side;
            const bool onBoard = cell.x >= 0 && cell.x < BoardGrid::kColumns && cell.y >= 0 && cell.y < rows;
            return onBoard && kinds[slot] != 0 && kinds[BoardGrid::SlotOf(cell)] == kinds[slot];
        });
        if (touching > 0) score += kBondedCard + static_cast<int>(touching);
    }
    return score;
}

std::optional<Move> FindBetterBond(const Slots& slots) {
    Kinds kinds;
    for (const auto slot : slots) kinds.push_back(slot->BuildingEntity ? slot->BuildingEntity->CardId() : 0);

    std::optional<Move> best;
    int bestScore = BondScore(kinds);
    for (std::size_t from = 0; from < kinds.size(); ++from) {
        for (std::size_t to = 0; kinds[from] != 0 && to < kinds.size(); ++to) {
            Kinds moved = kinds;
            std::swap(moved[from], moved[to]);
            if (const int score = BondScore(moved); score > bestScore) {
                best = Move{from, to};
                bestScore = score;
            }
        }
    }
    return best;
}

bool CanRecruit(const View_GamePage& hud) {
    const auto price = ParseFloat(hud.downUI->rerollCoinText->PlainText());
    return price && hud.isCoinEnough(*price) && NodeManager::Instance().CanSpawnNewSoldier();
}

}  // namespace

bool PlayBoard(Hand& hand) {
    const Slots slots = NodeManager::Instance().LoopNodes;
    const View_GamePage& hud = *Vantor::UIManager::GetPage<View_GamePage>();
    const auto drag = [&](Move move) { return hand.Drag(slots[move.from], slots[move.to]); };

    if (const auto merge = FindMerge(slots)) return drag(*merge);
    if (CanRecruit(hud)) return hand.Tap(hud.downUI->RerollButton());
    if (const auto bond = FindBetterBond(slots)) return drag(*bond);
    return hand.Tap(hud.StartButton->StartButton());
}
