/*
 * Drives the board through a simulated touch: cards are pressed, moved and dropped on slots, on
 * the sell zone or elsewhere. Afterwards the charts of kinds and levels, the coins, the info panel
 * and the scene itself are compared with what the drop should do. Laying a board sets kinds first
 * and levels second, in rows of four. The last test follows the cards into battle.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/HitTester.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/GameData.h"
#include "game/data/tables/CardRows.h"
#include "game/data/tables/RaidRows.h"
#include "game/flow/BuildingManager.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "support/BoardTest.h"

namespace {

class DragTest : public BoardTest {
protected:
    DragTest() {
        StartMatch();
        player.Wait(1);
    }

    static bool IsInfoShown() { return Hud().kingCardCell->Object().IsActive(); }
    static int CardObjects() { return static_cast<int>(Board().NodeRoot->GetAllInChildren<NodeEntity>().size()); }

    /// Every card lies in its slot and shows exactly one figure, of its own kind.
    void ExpectTidyBoard() {
        // Gives a dropped card time to settle in its slot and its figure time to appear.
        player.Wait(0.5F);
        // Counts the objects in the scene as well as the slots, so a merged or sold card that
        // stays behind is noticed.
        EXPECT_EQ(CardObjects(), std::ssize(Board().PlacedCards()));
        for (const auto slot : Board().LoopNodes) {
            const auto card = slot->BuildingEntity;
            if (!card) continue;
            EXPECT_EQ(card->Object().Position(), slot->BuildingParent->Position());
            // Stops here on a wrong count, because the next line reads the first child.
            ASSERT_EQ(card->soldierNode->ChildCount(), 1);
            EXPECT_EQ(card->soldierNode->Child(0).Name(), card->BuildingConfig().unit_model);
        }
    }
};

TEST_F(DragTest, ADropMovesSwapsOrReturnsACard) {
    // Slots count from 0 along the rows. Dropping slot 0 on slot 1 meets the same kind at another
    // level, so only the levels change places, from 121 to 211. Slots 4 and 6 match in both, but
    // level 3 is the top and they do not merge.
    const struct {
        const char* why;
        int from;
        std::string to;
        const char* kinds;
        const char* levels;
    } drops[] = {
        {"onto an empty slot", 0, Slot(11), ".12. 3.3. ...1", ".21. 3.3. ...1"},
        {"onto another kind", 0, Slot(2), "211. 3.3. ....", "121. 3.3. ...."},
        {"onto another level", 0, Slot(1), "112. 3.3. ....", "211. 3.3. ...."},
        {"at the highest level", 4, Slot(6), "112. 3.3. ....", "121. 3.3. ...."},
        {"outside the board", 0, "0.5,0.9", "112. 3.3. ....", "121. 3.3. ...."},
        {"onto the recruit button", 0, "Recruit", "112. 3.3. ....", "121. 3.3. ...."},
        {"from an empty slot", 3, Slot(0), "112. 3.3. ....", "121. 3.3. ...."},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.why);
        Lay("112. 3.3. ....", "121. 3.3. ....");
        player.Drag(Slot(drop.from), drop.to);
        EXPECT_EQ(Kinds(), drop.kinds);
        EXPECT_EQ(Levels(), drop.levels);
        ExpectTidyBoard();
    }
}

TEST_F(DragTest, PartnersLightUpAndMergeIntoACardFromTheDeck) {
    const auto tips = [] {
        return Chart(
            [](const NodeEntity& card) { return card.GetUiNodeBuilding()->levelUpTip->IsActive() ? '^' : '-'; });
    };
    Lay("9.9. 9.1. ...9", "1.1. 2.1. ...1");
    player.Press(Slot(0));
    player.MoveTo(Slot(11));
    // Partners share both kind and level. Slot 4 has the right kind at level 2 and slot 6 the
    // right level of another kind, so neither lights up.
    EXPECT_EQ(tips(), "-.^. -.-. ...^");
    // The held card has to stay under the finger, within 3 percent of the screen's width.
    const Vec2 held = Camera::Main()->WorldToScreenPoint(Card(0).Object().Position());
    EXPECT_LT(Distance(held, Service<Input>().PointerPosition()), 0.03F * Screen::Size().x);

    player.Release();
    EXPECT_EQ(tips(), "..-. -.-. ...-");
    EXPECT_EQ(Levels(), "..1. 2.1. ...2");
    // The merged card may change its kind, so the test asks only that it comes from the deck and
    // reads the expected name from the card itself.
    EXPECT_THAT(GameData::BattleCard(), testing::Contains(Card(11).CardId()));
    EXPECT_EQ(Hud().kingCardCell->m_textName->GetText(), Card(11).BuildingConfig().name);
    ExpectTidyBoard();
}

TEST_F(DragTest, APressOnAFigureFromFeetToHeadTakesThatFigure) {
    // A full board of the top level puts the figures closest together, where one could take a
    // press meant for another.
    Lay("2222 2222 2222", "3333 3333 3333");
    player.Wait(0.5F);
    for (const auto slot : Board().LoopNodes) {
        for (const float height : {0.0F, 3.3F}) {
            const Vec3 point = slot->BuildingEntity->soldierNode->LocalToWorld(kUp * height);
            const auto hit = Service<HitTester>().Topmost(Camera::Main()->WorldToScreenPoint(point));
            // The hit must be the slot the figure stands in, since it is the slot that receives
            // the touch.
            EXPECT_EQ(hit->Path(), slot->Object().Path()) << "at height " << height;
        }
    }
}

TEST_F(DragTest, OnlyADropOnTheSellZoneSells) {
    Lay("22.. .... ....", "31.. .... ....");
    const float coins = Hud().Coin();
    player.Press(Slot(0));
    player.MoveTo("Sell");
    player.Wait(0.3F);
    EXPECT_TRUE(player.Sees("SellTip"));
    // Passing over the sell zone must cost nothing: the tip goes away again and the coins stay as
    // they were.
    player.MoveTo(Slot(0));
    EXPECT_FALSE(player.Sees("SellTip"));
    player.Release();
    EXPECT_EQ(Hud().Coin(), coins);

    player.Drag(Slot(0), "Sell");
    // A card of level 3 is made of four cards of level 1, since two equal cards merge into the
    // next level, and it sells for four times the price.
    EXPECT_EQ(Hud().Coin(), coins + 4 * BuildingManager::Instance().playerBuildingEntity.value().sale_coin);
    EXPECT_EQ(Bonds(), ".0.. .... ....");
    EXPECT_FALSE(IsInfoShown());
    ExpectTidyBoard();
}

TEST_F(DragTest, TheInfoPanelFollowsTheTouchAndLingersAfterADrop) {
    Lay("2... ..2. ....");
    player.Press(Slot(0));
    // A card without a partner has no bond, so its text is grey. In slot 5 it lies beside the
    // other card of its kind and the text turns green.
    EXPECT_TRUE(Hud().kingCardCell->m_txtBuffGrey->Object().IsActiveInHierarchy());
    player.Release();
    EXPECT_FALSE(IsInfoShown());

    player.Drag(Slot(0), Slot(5));
    // After a drop the panel stays for about a second: it is there at 0.9 and gone at 1.1.
    player.Wait(0.9F);
    EXPECT_TRUE(Hud().kingCardCell->m_txtBuffGreen->Object().IsActiveInHierarchy());
    player.Wait(0.2F);
    EXPECT_FALSE(IsInfoShown());

    player.Drag(Slot(5), Slot(0));
    // Pressed while the panel still lingers from the drop before. That older countdown must not
    // close the panel of the card now held.
    player.Press(Slot(6));
    player.Wait(2);
    EXPECT_TRUE(IsInfoShown());
}

TEST_F(DragTest, CardsWorkBeforeTheirFiguresArriveAndWithoutAWidget) {
    // Without a behaviour nobody asks for the figure's pool, so the figure is late for as long as the test likes.
    const Template bare("Bare", [](SceneObject& root) { root.Add<NodeEntity>().soldierNode = root.AddChild("Model"); });
    // Three equal cards without figures are then moved, sold and merged, leaving one of level 2 in
    // slot 1.
    for (const int slot : {0, 1, 2}) ASSERT_FALSE(Place(slot, bare, 10).GetRoleEntity());
    player.Drag(Slot(0), Slot(4));
    player.Drag(Slot(2), "Sell");
    player.Drag(Slot(4), Slot(1));
    EXPECT_EQ(Levels(), ".2.. .... ....");

    NodeEntity::CreateSoldierPool("Robber");
    // The figure asked for last is the merged card's own; whatever arrives late, exactly one
    // figure may stand on the card.
    NodeEntity::CreateSoldierPool(Card(1).BuildingConfig().unit_model);
    ExpectTidyBoard();
}

TEST_F(DragTest, TheSquadMatchesTheBoard) {
    player.Tap("Recruit");
    Lay("11.2 1..2 1.35", "12.3 1..1 1.21");
    player.Wait(0.5F);
    TapStart();
    const auto& squad = BattleTargetingManager::Instance().Players();
    // Eight is the number of cards in the chart, so the one recruited before it was laid must not
    // turn up in battle.
    ASSERT_EQ(squad.size(), 8U);
    for (const auto unit : squad) {
        // A unit remembers the slot it came from, which leads back to its card for the comparison.
        const NodeEntity& card = Card(unit->NodeIndex());
        EXPECT_EQ(unit->UnitsConfig()->id, card.CardId());
        EXPECT_EQ(unit->Level(), card.Level());
        EXPECT_EQ(unit->SkillLevel(), card.SkillLevel());
        EXPECT_LT(Distance(unit->Position(), card.Object().Position()), 1);
    }
    EXPECT_FALSE(player.Sees("Recruit"));
    EXPECT_FALSE(player.Sees(Slot(0)));
}

}  // namespace
