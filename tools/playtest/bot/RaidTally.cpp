/*
 * Adds up a match's squads, fights and fallen from what the game holds in each frame. Look does
 * nothing outside the battle phase, and within it compares the game with what was counted before,
 * so that nothing lasting many frames is counted again.
 */
#include "playtest/bot/RaidTally.h"

#include "engine/core/NumberText.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/UI_GameDownUI.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/pages/UIManager.h"

void RaidTally::Look() {
    const GameManager& match = GameManager::Instance();
    if (match.CurrentPhase() != GamePhase::Battle) return;
    // Once a round: in round 2 with one squad counted, this frame counts the second and later
    // frames none.
    if (squads < match.CurrentRound()) CountSquad();
    CountFight();
    CountFallen();
}

std::string RaidTally::ToJson() const {
    return Formatted(R"({{"squads":{},"merged_squads":{},"bonded_squads":{},"largest_squad":{},"recruits":{},)"
                     R"("fights":{},"fight_seconds":{:.1f},"kills":{},"losses":{}}})",
                     squads, mergedSquads, bondedSquads, largestSquad, recruits, fights, fightSeconds, kills, losses);
}

void RaidTally::CountSquad() {
    const auto cards = NodeManager::Instance().PlacedCards();
    ++squads;
    // Adds 1 or 0 for the squad, however many of its cards are merged. The next line does the same
    // for bonds.
    mergedSquads += std::ranges::any_of(cards, [](auto card) { return card->Level() > 1; });
    bondedSquads += std::ranges::any_of(cards, [](auto card) { return card->SkillLevel() > 0; });
    largestSquad = std::max(largestSquad, static_cast<int>(cards.size()));
    // Set rather than added to, so it holds the figure as of the latest squad.
    recruits = Vantor::UIManager::GetPage<View_GamePage>()->downUI->RerollCount() - 1;
}

void RaidTally::CountFight() {
    const bool isFighting = std::ranges::any_of(BattleTargetingManager::Instance().Enemies(),
                                                [](auto enemy) { return enemy && !enemy->IsBuilding(); });
    // Counts only the step from no enemy to some. Buildings don't make a fight, and enemies who
    // join one under way don't start another.
    if (isFighting && !wasFighting_) ++fights;
    if (isFighting) fightSeconds += Time::Delta();
    wasFighting_ = isFighting;
}

void RaidTally::CountFallen() {
    const auto& fallen = NodeManager::Instance().soldierInfos;
    // Goes on from where the last frame stopped, which relies on the list only growing during a
    // match. With 3 counted and 5 in the list, it looks at entries 3 and 4.
    for (; fallenCounted_ < std::ssize(fallen); ++fallenCounted_) {
        ++(fallen[fallenCounted_].faction == Faction::Player ? losses : kills);
    }
}
