/*
 * Plays single rooms of a raid and checks how they open, fight, clear and pay, and how the stair
 * and the arrest end a floor. Most tests start a raid, give its second room a type, deploy a squad
 * and enter that room. A room goes from reachable through active to cleaned, and only then opens
 * its neighbours. Some tests reach past the pointer and kill units, set states or call handlers
 * directly, to bring about moments that play would seldom give.
 */
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/EnemyAI.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/BulletConfig.h"
#include "game/battle/weapons/IWeapon.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Squad.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "support/RaidTest.h"

namespace {

using namespace CardIds;

class RoomTest : public RaidTest {
protected:
    /// The small plan, with its second room of that type and on offer.
    RoomEntity& FaceRoom(RoomType type, const std::vector<int>& squad = {kAssault, kShield}) {
        StartRaid({});
        // The type is changed after the raid has started, since the room does not exist before,
        // and ahead of the deployment.
        RoomEntity& room = Retype(1, type);
        Deploy(squad);
        return room;
    }

    /// Fights through to the exit and returns it, with its guards spawned.
    RoomEntity& ReachExit(int floors) {
        // With one floor the exit ends in the arrest, with two it has a stair to the next floor.
        // The way leads through room 1 to room 3, so room 2 is passed over and stays uncleared.
        StartRaid({.floors = floors});
        Deploy();
        Clear(Room(1));
        AwaitChoice();
        Enter(Room(3));
        player.Wait(0.2F);
        return Room(3);
    }

    static Target Middle(const RoomEntity& room) {
        return Target::At(Camera::Main()->WorldToScreenPoint(room.Position()));
    }

    static void KillAll(RoomEntity::Roles roles) {
        for (const auto role : roles) Kill(*role);
    }

    // Returns the shared material itself, so it can be compared by identity with those that the
    // building holds.
    static MaterialPtr LookOf(const RoomEntity& room) {
        return room.roomRoot->GetInChildren<MeshRenderer>()->sharedMaterial;
    }
};

TEST_F(RoomTest, GoesFromLockedToClearedAndOpensItsNeighbours) {
    RoomEntity& room = FaceRoom(RoomType::Battle, {kSniper, kAssault, kShield});
    const BuildingManager& building = BuildingManager::Instance();
    EXPECT_EQ(room.State, RoomState::Reachable);
    EXPECT_EQ(Room(2).State, RoomState::UnReachable);
    EXPECT_EQ(LookOf(room), building.LockMat);

    player.Tap(Middle(room));
    // The shield comes last in the squad as deployed, so finding it in front shows that the choice
    // of the room has reordered the units.
    EXPECT_EQ(Squad::Units().front()->UnitsConfig()->id, kShield) << "the shortest reach kicks";
    // The handler is called directly for a second choice. The counter staying at 1 shows that the
    // fight was not begun twice.
    room.OnPointerClick({});
    EXPECT_EQ(Floor().fightTimes, 1) << "the choice is closed";

    AwaitState(room, RoomState::Activing);
    EXPECT_EQ(LookOf(room), building.NormalMat);
    AwaitState(room, RoomState::Cleaned);
    EXPECT_EQ(LookOf(room), building.CleanedMat);
    EXPECT_TRUE(Logged("floor_1_fight_1") && Logged("floor_1_clear_1"));
    EXPECT_EQ(Floor().CanSelectRooms().size(), 2U);

    // The squad needs this time to walk into formation and reload, both of which the loop then
    // checks.
    player.Wait(4);
    for (const auto unit : Squad::Units()) {
        // A unit's node index is also the index of its slot among the children of NodeRoot.
        const Vec3 slot = NodeManager::Instance().NodeRoot->Child(unit->NodeIndex()).Position();
        // The slots themselves must have moved along to the cleared room, or the squad would form
        // up in the old place.
        EXPECT_LT(Distance(slot, room.Position()), 16);
        EXPECT_LT(Distance(unit->Position(), slot), 3) << "formed up";
        EXPECT_EQ(unit->Weapon()->CurrentBullets(), unit->Weapon()->MagazineCapacity());
    }
    Clear(Room(2));
    AwaitChoice();
    EXPECT_TRUE(OfferedDoor(Room(3)).isClickable()) << "a room that was passed over stays on offer";
}

TEST_F(RoomTest, ADragOrATapThatCannotBeObeyedLeavesTheChoiceOpen) {
    RoomEntity& room = FaceRoom(RoomType::Battle);
    // A press that moves 30 pixels before its release is a drag and must not choose the room. The
    // next drag tries the same on the door's icon.
    player.Drag(Middle(room), Target::At(*Middle(room).Locate() + Vec2(30, 0)));
    const Vec2 icon = IconOnScreen(OfferedDoor(room));
    player.Drag(Target::At(icon), Target::At(icon - Vec2(30, 0)));

    Room(0).State = RoomState::Activing;  // No door leads there from a cleared room.
    room.OnPointerClick({});
    // Put back before the next attempt, so that the dead squad is the one reason left to refuse
    // it.
    Room(0).State = RoomState::Cleaned;

    KillAll(Squad::Units());
    room.OnPointerClick({});

    EXPECT_EQ(Floor().fightTimes, 0);
    // The refused attempts must not use up the offer: the room and its door can still be chosen.
    EXPECT_TRUE(room.m_canSelect && OfferedDoor(room).isClickable());
}

TEST_F(RoomTest, AKickerThatStopsShortOrGetsNowhereIsPlacedAtTheDoor) {
    for (const bool stopsShort : {true, false}) {
        // A squad of one leaves nobody to take over, so the room can open only if this unit gets
        // to the door.
        RoomEntity& room = FaceRoom(RoomType::Battle, {kShield});
        NavAgent& kicker = *Squad::Units().front()->Movement()->Agent();
        // Too slow to reach the door within the time allowed below.
        kicker.SetSpeed(0.1F);
        Choose(room);
        // Comes after Choose, which sets the kicker on its way. A kicker that has stopped must be
        // placed within one second, while one that still creeps along is given four.
        kicker.SetStopped(stopsShort);
        EXPECT_TRUE(RunUntil([&] { return room.State == RoomState::Activing; }, stopsShort ? 1 : 4)) << stopsShort;
    }
    EXPECT_TRUE(Logged("[LineUp]"));
}

TEST_F(RoomTest, WhenTheKickerFallsOnTheWayTheNextUnitTakesOver) {
    RoomEntity& room = FaceRoom(RoomType::Battle);
    // Measured on the second unit before the choice. Once that unit has taken over and the room is
    // open, its agent must have the same radius again.
    const float radius = Squad::Units().back()->Movement()->Agent()->Radius();
    Choose(room);
    Kill(*Squad::Units().front());
    AwaitState(room, RoomState::Activing);
    // The successor has to walk to the door itself and not be placed there.
    EXPECT_FALSE(Logged("[LineUp]"));
    EXPECT_EQ(Squad::Units().front()->Movement()->Agent()->Radius(), radius);
}

TEST_F(RoomTest, IsNotClearedWhileBodiesAreStillToComeAndCountsSelfDestruction) {
    RoomEntity& room = FaceRoom(RoomType::Battle);
    // Both numbers are set, so the room spawns exactly four.
    room.enemySpawnCount = room.maxEnemyCount = 4;
    Enter(room);
    for (int frame = 0; frame < 10; ++frame, Step()) {
        // Reports the deaths on the health component directly, as a unit that destroys itself
        // would. Bodies stay in the list, so its size tells how many have spawned so far.
        for (const auto enemy : room.Enemies()) enemy->OnHealthComponentDeath();
        // With fewer than four spawned the room must stay active, even if all those present are
        // dead. Otherwise it would clear between two spawns.
        ASSERT_TRUE(room.Enemies().size() == 4 || room.State == RoomState::Activing);
    }
    EXPECT_EQ(room.State, RoomState::Cleaned);
}

TEST_F(RoomTest, ASpawnThatFailsStillLetsItsRoomBeCleared) {
    RoomEntity& room = FaceRoom(RoomType::Battle);
    EnemyAI::EnemyAttributeData().clear();  // Then there is no kind of enemy to draw.
    Choose(room);
    // The failed spawn must not leave the room waiting for enemies that will not come.
    AwaitState(room, RoomState::Cleaned);
    EXPECT_TRUE(TakeError("cannot pick from an empty list"));
}

TEST_F(RoomTest, AStairRoomWithoutAStairTakesTheSquadUpOnceCleared) {
    StartRaid({});
    RoomEntity& room = Retype(1, RoomType::Stair);
    // The missing stair is reported as soon as the type changes, and taking the error here keeps
    // it from counting against the test.
    EXPECT_TRUE(TakeError("楼梯房没有绑定楼梯"));
    Deploy();
    Clear(room);
    player.Until(Target::Text("Floor 2/2"));
}

TEST_F(RoomTest, ASafeTakesSecondsOfTheSquadsFireAndPaysASecondLater) {
    RoomEntity& room = FaceRoom(RoomType::Cash, {kAssault});
    room.brickCount = 7;
    const Units_Entity& row = ExcelConfig::Instance().units.At(kAssault);
    const UnitStar_Entity& star = ExcelConfig::Instance().unitStar.At(3);
    // Doubling the attack makes sure that the safe's health follows the squad's current strength
    // and not the plain table row.
    GameData::AttributeData()[kAssault].atk = 2 * row.atk;
    Enter(room);
    Step(2);
    EXPECT_TRUE(room.SafeBox()->Object().IsActive()) << "it clears furniture away, but not itself";
    // The health is what the squad deals per second, times the rate from the tables. The leading 2
    // is the doubled attack set above.
    EXPECT_FLOAT_EQ(room.SafeBox()->Health()->MaxHealth(),
                    2 * row.dps * star.atk_rate * star.time_rate * BaseData::BrickHealthRate());

    AwaitState(room, RoomState::Cleaned);
    // At 0.9 seconds after the clearing nothing has been paid and the next room is shut. At 1.1
    // seconds both have changed, so the delay lies between the two.
    player.Wait(0.9F);
    EXPECT_EQ(Match().LevelBrick(), 0);
    EXPECT_EQ(Room(2).State, RoomState::UnReachable);
    player.Wait(0.2F);
    EXPECT_EQ(Match().LevelBrick(), 7);
    EXPECT_EQ(Room(2).State, RoomState::Reachable);
}

TEST_F(RoomTest, AGuardedSafeBecomesATargetWhenItsGuardsAreDown) {
    RoomEntity& room = FaceRoom(RoomType::BattleAndCash);
    Enter(room);
    player.Wait(0.5F);
    // Without a faction the safe is no target while its guards live, so the squad deals with them
    // first.
    EXPECT_EQ(room.SafeBox()->GetFaction(), Faction::None);
    KillAll(room.Enemies());
    Step(2);
    EXPECT_EQ(room.SafeBox()->GetFaction(), Faction::Enemy);
    // The fall of the guards does not clear the room. That takes the destruction of the safe as
    // well.
    EXPECT_EQ(room.State, RoomState::Activing);
    AwaitState(room, RoomState::Cleaned);
    EXPECT_TRUE(room.SafeBox()->IsDead());
}

TEST_F(RoomTest, EnemiesOfOneCardStrengthenEachOther) {
    for (const int card : {kShield, kMedic, kRobber}) {
        SCOPED_TRACE(card);
        RoomEntity& room = FaceRoom(RoomType::Battle);
        const Units_Entity& row = ExcelConfig::Instance().units.At(card);
        // Leaves one kind of enemy to draw, so all four share a card and its bond applies.
        EnemyAI::EnemyAttributeData() = {
            {card, {.lv = 1, .atk = 0.01F, .hp = row.hp}}};  // Fewer than the room asks for.
        // The kind was put in by hand after the raid had started, so the pool for its model is
        // made by hand too.
        NodeEntity::CreateSoldierPool(row.unit_model);
        room.enemySpawnCount = room.maxEnemyCount = 4;
        Enter(room);
        Step(6);

        ASSERT_EQ(room.Enemies().size(), 4U);
        const RoleEntity& enemy = *room.Enemies().back();
        // The second skill value is a percentage: 20 would give a factor of 1.2.
        const float factor = 1 + row.SkillPercent(2) / 100;
        const float shield = row.shield * EnemyAI::Instance().aiDifficultyEntity->hp_rate;
        EXPECT_FLOAT_EQ(enemy.Health()->MaxShield(), card == kShield ? shield * factor : shield);
        // The medics' bond adds to the base and does not replace it: health 100 and factor 1.2
        // make 220. The other two cards must leave health as it is.
        EXPECT_FLOAT_EQ(enemy.Health()->MaxHealth(), card == kMedic ? row.hp + row.hp * factor : row.hp);
        EXPECT_FLOAT_EQ(enemy.Weapon()->StatsModifier().AtkMultiplier(), card == kRobber ? factor : 1);
    }
}

TEST_F(RoomTest, BondsHealWhenItIsCleared) {
    StartRaid({});
    for (Units_Entity& row : Service<TableSet>().units.Data) row.skill_value = "10|20|30";  // Too little to fill a bar.
    RoomEntity& room = Retype(1, RoomType::Battle);
    Deploy({kMedic, kMedic, kShield, kShield});
    const IHealth& medic = *Squad::OfCard(Squad::Units(), kMedic).front()->Health();
    IHealth& hurt = *Squad::OfCard(Squad::Units(), kShield).front()->Health();
    // Takes the whole shield and all health but one point: shield 50 and health 100 mean 149
    // damage. The expected values below start from that 1 and from an empty shield.
    hurt.TakeDamage({.damage = hurt.MaxShield() + hurt.MaxHealth() - 1});
    Enter(room);
    player.Wait(0.2F);
    KillAll(room.Enemies());
    AwaitState(room, RoomState::Cleaned);

    const auto& bonds = NodeManager::Instance().BuffValues;
    // Two medics each heal their bond's share of the medic's full health, not of the hurt unit's.
    EXPECT_NEAR(hurt.CurrentHealth(), 1 + 2 * medic.MaxHealth() * bonds.at(kMedic), 0.1F) << "once for each medic";
    EXPECT_NEAR(hurt.CurrentShield(), hurt.MaxShield() * bonds.at(kShield), 0.1F);
}

TEST_F(RoomTest, TheStairTakesAUnitThatStoodOnItAllAlongButNoEnemy) {
    RoomEntity& exit = ReachExit(2);
    const Ref<RoleEntity> unit = Squad::Units().front();
    unit->Idle();
    // Puts the unit on the stair while the guards are alive. It does not enter again later, so the
    // stair has to notice who is already standing there.
    unit->Object().SetPosition(exit.Stair()->Object().Position());
    Step(3);
    EXPECT_TRUE(Squad::Has(unit)) << "not before the room is cleared";

    KillAll(exit.Enemies());
    Step();
    // Dead guards remain in the list, so the first one can still be passed to the stair's handler.
    const Ref<RoleEntity> enemy = exit.Enemies().front();
    exit.Stair()->OnTriggerEntered(*enemy->Get<Collider>());
    EXPECT_TRUE(enemy->Object().IsActive());
    Step(3);
    // Going up switches the unit off, and the next round follows about a second later with nobody
    // left on the list.
    EXPECT_FALSE(unit->Object().IsActive());
    EXPECT_TRUE(RunUntil([] { return Match().CurrentRound() == 2; }, 1.1F));
    EXPECT_TRUE(Squad::Units().empty());
}

TEST_F(RoomTest, TheNearestUnitArrestsTheLeader) {
    RoomEntity& exit = ReachExit(1);
    KillAll(exit.Enemies());
    // The match must still be running 1.9 seconds after the guards fall, as the unit has to reach
    // the leader first.
    player.Wait(1.9F);
    EXPECT_FALSE(Match().IsGameEnd());
    EXPECT_TRUE(RunUntil([] { return Match().IsGameEnd(); }, 2.5F));
    EXPECT_EQ(GameData::ArrestData().size(), 1U);
    // One unit alone may still move, the one that makes the arrest.
    EXPECT_EQ(std::ranges::count_if(Squad::Units(), [](auto unit) { return unit->Movement()->IsEnabled(); }), 1);
}

TEST_F(RoomTest, WithNoSquadLeftThereIsNoArrest) {
    RoomEntity& exit = ReachExit(1);
    KillAll(exit.Enemies());
    KillAll(Squad::Units());
    // Longer than an arrest takes in the test above, so one that wrongly took place would have
    // been recorded by now.
    player.Wait(5);
    EXPECT_TRUE(Match().IsGameEnd());
    EXPECT_TRUE(GameData::ArrestData().empty());
}

TEST_F(RoomTest, ATapOnTheStairCountsOnlyWhileItIsOnOffer) {
    RoomEntity& exit = ReachExit(2);
    DownstairTrigger& stair = *exit.Stair();
    KillAll(exit.Enemies());
    exit.State = RoomState::Cleaned;  // Without the room's own call to the stair.
    // Brings the units to the stair's room, so that a tap which was wrongly obeyed would show
    // within the wait.
    Squad::SendAll(exit.Position());
    stair.OnPointerClick({});
    player.Wait(5);
    ASSERT_EQ(Match().CurrentRound(), 1);

    // Puts the stair on offer, and from then on a tap counts. Room 2 was on offer as well and must
    // be closed by it.
    Floor().ShowNewRoom();
    AwaitChoice();
    player.Tap(Target::At(Camera::Main()->WorldToScreenPoint(stair.PlayerDetector().Position())));
    EXPECT_FALSE(Room(2).m_canSelect) << "the choice is closed";
    EXPECT_TRUE(RunUntil([] { return Match().CurrentRound() == 2; }));
}

TEST_F(RoomTest, ADoorwayWithARoomOnOneSideOnlyIsReportedAndLeadsNowhere) {
    StartRaid({});
    DoorEntity_Trigger& door = *Room(0).doors.front();
    const std::size_t neighbours = Room(0).nearbyRooms.size();
    // Moves the point on one side far above the building, where it finds no room.
    door.trigger2->SetPosition({0, 500, 0});

    // Init looks for the rooms again. The neighbour count, taken before, shows that half a door
    // links nothing.
    door.Init();
    door.OpenDoor();

    EXPECT_TRUE(TakeError("门的两边 有一边没有房间"));
    EXPECT_EQ(Room(0).nearbyRooms.size(), neighbours);
    EXPECT_FALSE(door.IsAvailable());
}

TEST_F(RoomTest, ADoorWithoutAnIconComesAndGoesQuietly) {
    StartRaid({});
    DoorEntity_Trigger& door = *Room(0).doors.front();
    door.m_imgIconNext = nullptr;
    // Switching the door off and on again runs both its disabling and its enabling without the
    // icon.
    for (const bool isActive : {false, true}) door.Object().SetActive(isActive);
    Step();
    EXPECT_TRUE(door.Object().IsActive());
    EXPECT_FALSE(TakeError("")) << "it neither binds nor unbinds an icon that it does not have";
}

}  // namespace
