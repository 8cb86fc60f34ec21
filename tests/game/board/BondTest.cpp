/*
 * Checks the bonds that neighbouring cards form on the board and what the battle makes of them.
 * Boards are written as three rows of four characters, one for each slot with a dot for an empty
 * one, and the results are read back in the same shape. Laying, dragging and selling cards all
 * have to refresh bonds, lines and item marks.
 */
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/flow/GameManager.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "support/BoardTest.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class BondTest : public BoardTest {
protected:
    BondTest() { StartMatch(); }

    /// A hexadecimal digit for each card: 1 up, 2 down, 4 left, 8 right.
    static std::string Lines() {
        return Chart([](const NodeEntity& card) {
            int sides = 0;
            // The bit follows the index of the line, so the lines must stay in the order up, down,
            // left, right. A card joined above and to the right gives 1 + 8 = 9.
            for (int side = 0; side < 4; ++side) sides |= card.GetUiNodeBuilding()->m_goLines[side]->IsActive() << side;
            return "0123456789abcdef"[sides];
        });
    }
};

TEST_F(BondTest, TouchingCardsOfOneKindShareALevelAndShowLinesToEachOther) {
    // A lone card has bond 0, groups of two or three have 1, four or five have 2, and six or more
    // have 3. The U shows that a group counts as a whole, however few neighbours a single card
    // has.
    const struct {
        const char* why;
        const char* kinds;
        const char* bonds;
        const char* lines;
    } boards[] = {
        {"corners and other kinds do not count", "12.. .1.. ....", "00.. .0.. ....", "00.. .0.. ...."},
        {"a row's end is not beside the next row", "...1 1... ....", "...0 0... ....", "...0 0... ...."},
        {"an L of three", "1... 11.. ....", "1... 11.. ....", "2... 94.. ...."},
        {"two pairs apart", "11.. .... ..11", "11.. .... ..11", "84.. .... ..84"},
        {"a square of four", ".22. .22. ....", ".22. .22. ....", ".a6. .95. ...."},
        {"a cross of five", ".3.. 333. .3..", ".2.. 222. .2..", ".2.. 8f4. .1.."},
        {"six in a U", "1..1 1111 ....", "3..3 3333 ....", "2..2 9cc5 ...."},
        {"a full board", "5555 5555 5555", "3333 3333 3333", "aee6 bff7 9dd5"},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.why);
        Lay(board.kinds);
        EXPECT_EQ(Bonds(), board.bonds);
        EXPECT_EQ(Lines(), board.lines);
    }
}

TEST_F(BondTest, AHeldCardLeavesItsGroupUntilItIsDropped) {
    Lay("1111 .... ....", "1231 .... ....");
    player.Press(Slot(1));
    player.MoveTo(Slot(9));
    // The held card counts for nothing, so the first card is left alone while the last two still
    // form a pair. The differing levels play no part.
    EXPECT_EQ(Bonds(), "0011 .... ....");
    EXPECT_EQ(Lines(), "0084 .... ....");

    player.MoveTo(Slot(1));
    player.Release();
    EXPECT_EQ(Bonds(), "2222 .... ....");
    EXPECT_EQ(Lines(), "8cc4 .... ....");
}

TEST_F(BondTest, TheBattleTakesEachKindsHighestBond) {
    // Both orders are tried, so taking simply the first or the last group found would fail in one
    // of them.
    for (const char* kinds : {"11.2 .... 1111", "1111 .... 11.2"}) {
        Lay(kinds);
        Board().InitBuffLevels();
        EXPECT_THAT(Board().BuffLevels, ElementsAre(Pair(1, 2), Pair(2, 0)));
        const float share = ExcelConfig::Instance().units.At(1).SkillPercent(2) / 100;
        // Kind 2 has a level of 0 and therefore no value at all.
        EXPECT_THAT(Board().BuffValues, ElementsAre(Pair(1, share)));
    }
}

TEST_F(BondTest, ItemCardsMarkTheirNeighboursUntilTheyAreSold) {
    const Template item("Item", [](SceneObject& root) { root.Add<NodeEntity>().soldierNode = root.AddChild("Model"); });
    const auto marks = [] {
        return Chart([](const NodeEntity& card) {
            const auto widget = card.GetUiNodeBuilding();
            // The medkit is asked first: slot 2 touches both armour and medkit and reads m, and
            // turns to a once the medkit is sold. A card without a widget is an item.
            return !widget ? 'i' : widget->medkit->IsActive() ? 'm' : widget->bodyArmor->IsActive() ? 'a' : '-';
        });
    };
    Lay("..1. .2.3 ..5.");
    Place(1, item, CardIds::kArmor, 2);
    Place(4, item, CardIds::kAmmoBox);
    Place(3, item, CardIds::kMedkit);
    EXPECT_EQ(marks(), ".imi ia.m ..-.");

    player.Drag(Slot(3), "Sell");
    EXPECT_EQ(marks(), ".ia. ia.- ..-.");

    Match().StartBattle();
    const auto& squad = BattleTargetingManager::Instance().Players();
    // The four soldiers arrive over time, and the three item cards must not be counted among them.
    ASSERT_TRUE(RunUntil([&] { return squad.size() == 4; }));
    const auto assault = std::ranges::find(squad, 5, [](Ref<RoleEntity> unit) { return unit->NodeIndex(); });
    // Slot 5 lies below the armour of level 2 and beside the ammo box of level 1.
    EXPECT_THAT((*assault)->NearByItems, ElementsAre(Pair(CardIds::kArmor, 2), Pair(CardIds::kAmmoBox, 1)));
}

}  // namespace
