/*
 * Writes and reads the board as text, so that a test can compare a whole board with one literal.
 * `Lay` clears the board and passes each digit to `Place`, while `Kinds`, `Levels` and `Bonds` go
 * through `Chart`, which writes the same layout back.
 */
#include "support/BoardTest.h"

#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"

namespace {

int DigitAt(std::string_view chart, int slot) {
    // One space follows each row, so the slot's row number is also the count of spaces before it.
    // In "11.. ..2. ....", slot 6 is in row 1 and reads index 7, the '2'. A chart that is too
    // short throws.
    const char mark = chart.at(slot + BoardGrid::CellOf(slot).y);
    return mark == '.' ? 0 : mark - '0';
}

char Digit(int value) {
    return static_cast<char>('0' + value);
}

}  // namespace

NodeManager& BoardTest::Board() {
    return NodeManager::Instance();
}

NodeEntity& BoardTest::Card(int slot) {
    return *Board().LoopNodes.at(slot)->BuildingEntity;
}

void BoardTest::Lay(std::string_view kinds, std::string_view levels) {
    for (const auto card : Board().PlacedCards()) card->Object().DestroyNow();
    for (int slot = 0; slot < std::ssize(Board().LoopNodes); ++slot) {
        const int cardId = DigitAt(kinds, slot);
        // A card also needs a digit in `levels` when that is given, since a '.' there reads as
        // level 0.
        if (cardId > 0) Place(slot, Board().barrackTemplate, cardId, levels.empty() ? 1 : DigitAt(levels, slot));
    }
}

NodeEntity& BoardTest::Place(int slot, const Template& source, int cardId, int level) {
    LoopNodeEntity& place = *Board().LoopNodes.at(slot);
    NodeEntity& card = *Instantiate(source, place.BuildingParent).Get<NodeEntity>();
    card.InitBuilding(cardId, Faction::Player, level);
    place.PlaceItem(card);
    Board().InitNodeBuff();
    return card;
}

std::string BoardTest::Chart(const std::function<char(const NodeEntity&)>& mark) {
    std::string chart;
    for (const auto slot : Board().LoopNodes) {
        if (!chart.empty() && BoardGrid::CellOf(slot->Index()).x == 0) chart += ' ';
        chart += slot->BuildingEntity ? mark(*slot->BuildingEntity) : '.';
    }
    return chart;
}

std::string BoardTest::Kinds() {
    return Chart([](const NodeEntity& card) { return Digit(card.CardId()); });
}

std::string BoardTest::Levels() {
    return Chart([](const NodeEntity& card) { return Digit(card.Level()); });
}

std::string BoardTest::Bonds() {
    return Chart([](const NodeEntity& card) { return Digit(card.SkillLevel()); });
}
