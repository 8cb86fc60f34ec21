/*
 * Puts the floor of each table row into a running match and checks that its rooms, doors,
 * furnishing and size suit play. ForEachFloor builds a floor, fills the shared `floor` and
 * `rooms`, bakes the nav surface and then calls the test's check; ForEachFurnishing wraps it to
 * repeat the check for each style. The checks move one shared probe agent by CanWalk and cast
 * sight lines through Physics. Because the floor is destroyed after its check, nothing taken from
 * it may be kept for the next one.
 */
#include "engine/assets/AssetCatalogue.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/NodeManager.h"
#include "game/data/tables/TableSet.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "support/MatchTest.h"

namespace {

// ForEachFurnishing shows the style indices 0, 1 and 2, so a style added to the rooms goes
// unchecked until this number grows.
constexpr int kStyles = 3;

class ShippedFloorsTest : public MatchTest {
protected:
    /// Puts each floor in turn into a running match, with its doors linked and every stair open.
    void ForEachFloor(const std::function<void()>& check) {
        StartMatch();
        // The match brings its own floor, which has to be out of the way before another is
        // instantiated and baked.
        BuildingManager::Instance().currentFloor->Object().SetActive(false);
        probe = SceneObject::Create("Probe").Add<NavAgent>();
        for (const Floor_Entity& row : Service<TableSet>().floor) {
            SCOPED_TRACE(row.model);
            floor = Instantiate(*Service<AssetCatalogue>().Get<Template>(BuildingManager::FloorAddress(row.model)));
            rooms = floor->GetAllInChildren<RoomEntity>();
            floor->ForEachInChildren<DoorEntity_Trigger>([](DoorEntity_Trigger& door) { door.Init(); });
            floor->ForEachInChildren<DownstairTrigger>([](const DownstairTrigger& stair) { stair.ShowStair(); });
            // The bake comes after the doors and stairs are set up, so that the surface is built
            // from the floor in that state, and before the check, which walks on it.
            BuildingManager::Instance().navSurface->Bake();
            check();
            // Destroyed at once, so that this floor is gone before the next one is instantiated
            // and baked.
            floor->DestroyNow();
        }
    }

    /// The same for each of the rooms' styles.
    void ForEachFurnishing(const std::function<void()>& check) {
        ForEachFloor([&] {
            for (int style = 0; style < kStyles; ++style) {
                SCOPED_TRACE(style);
                for (const auto room : rooms) ShowStyle(*room->styleRoot, style);
                // The step lets the switched styles take effect before the check walks among them.
                Step();
                check();
            }
        });
    }

    static void ShowStyle(const SceneObject& styles, int index) {
        // Exactly the child at that index is left active; with an index past the last child, none
        // is.
        for (SceneObject& style : styles.Children()) style.SetActive(style.SiblingIndex() == index);
    }

    // The probe is set down at the start and pushed by the whole offset in one go, so this tests
    // the straight way and finds no path around an obstacle. It counts as arrived when less than
    // 0.1 remains after Flat. Each call places the probe anew, so calls do not depend on each
    // other.
    bool CanWalk(Vec3 from, Vec3 to) const {
        probe->Object().SetPosition(from);
        probe->Push(to - from);
        return Length(Flat(probe->Object().Position() - to)) < 0.1F;
    }

    /// The formation, the corners of the spawn areas, the safe's place, the stair and the leader's place.
    static std::vector<Vec3> PlacesIn(const RoomEntity& room) {
        std::vector<Vec3> places;
        for (const SceneObject& slot : NodeManager::Instance().NodeRoot->Children()) {
            // A slot's local position is used as an offset from the room's centre, which lays the
            // same formation out in whichever room is asked about.
            places.push_back(room.Position() + slot.LocalPosition());
        }
        room.styleRoot->ForEachInChildren<BoxCollider>([&](const BoxCollider& area) {
            if (area.Object().Parent()->Name() != "Enemy") return;
            // Each corner is half the size away from the area's position: an area of size (4, 1,
            // 6) with the corner (1, 0, -1) gives the offset (2, 0, -3).
            for (const Vec3& corner : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
                places.push_back(area.Object().Position() + corner * area.Size() / 2.0F);
            }
        });
        for (const char* name : {"Cash", "Stair", "PresidentNode"}) {
            // A room need not have each of these; a name that is not found adds no place.
            if (const auto place = room.Object().FindDescendant(name)) places.push_back(place->Position());
        }
        return places;
    }

    static const SceneObject& LineUpIn(const RoomEntity& room, const DoorEntity_Trigger& door) {
        // A room entered from the door's forward side lies on its backward side, so its line-up is
        // the backward one, and the other way round.
        return door.IsEnteredFromForward(room) ? door.BackwardRoot() : door.ForwardRoot();
    }

    Ref<SceneObject> floor;
    std::vector<Ref<RoomEntity>> rooms;
    Ref<NavAgent> probe;
};

TEST_F(ShippedFloorsTest, RoomsAreSealedFromEachOtherUntilADoorBetweenThemOpens) {
    const Vec3 eyes{0, 2.2F, 0};
    ForEachFloor([&] {
        const LayerMask walls = LayerMask::Named({"Obstacle", "Default"});
        // Switched off so that nothing under the node root takes part in the walks and sight lines
        // between rooms.
        NodeManager::Instance().NodeRoot->SetActive(false);
        Step();
        for (const auto room : rooms) {
            EXPECT_FALSE(room->nearbyRooms.empty());
            for (const auto other : rooms) {
                // Each ordered pair is tried, a room with itself included: there the walk must
                // succeed and the sight line be free, which shows that the probe and the ray work
                // at all.
                EXPECT_EQ(CanWalk(room->Position(), other->Position()), room == other);
                EXPECT_EQ(Physics::IsBlocked(room->Position() + eyes, other->Position() + eyes, walls), room != other);
            }
        }
        floor->ForEachInChildren<DoorEntity_Trigger>([](DoorEntity_Trigger& door) { door.OpenDoor(); });
        Step();
        // With the doors open, just the rooms listed as nearby are tried, since others may lie
        // behind further walls.
        for (const auto room : rooms) {
            for (const auto other : room->nearbyRooms) {
                EXPECT_TRUE(CanWalk(room->Position(), other->Position()));
                EXPECT_FALSE(Physics::IsBlocked(room->Position() + eyes, other->Position() + eyes, walls));
            }
        }
    });
}

TEST_F(ShippedFloorsTest, EveryPlaceThatUnitsAreSentToCanBeReachedFromItsRoomsCentre) {
    ForEachFurnishing([&] {
        for (const auto room : rooms) {
            std::vector<Vec3> places = PlacesIn(*room);
            for (const auto door : room->doors) {
                const SceneObject& lineUp = LineUpIn(*room, *door);
                // A line-up needs one point for each slot of the formation, or a unit would have
                // no counterpart at the door.
                EXPECT_EQ(lineUp.ChildCount(), NodeManager::Instance().NodeRoot->ChildCount());
                for (const SceneObject& point : lineUp.Children()) places.push_back(point.Position());
            }
            for (const Vec3& place : places) {
                const Vec3 offset = place - room->Position();
                EXPECT_TRUE(CanWalk(room->Position(), place))
                    << room->Object().Name() << " at " << offset.x << ", " << offset.z;
            }
        }
    });
}

TEST_F(ShippedFloorsTest, NoFloorOutgrowsTheSoftwareRenderer) {
    ForEachFurnishing([&] {
        std::size_t corners = 0;
        floor->ForEachInChildren<MeshRenderer>(
            [&](const MeshRenderer& model) { corners += model.mesh->indices.size(); });
        // Three indices make a triangle, so the limit is reached at 78,000 indices. It holds for
        // each floor in each style, counted over the whole floor rather than over what a camera
        // sees.
        EXPECT_LT(corners / 3, 26'000U);
    });
}

}  // namespace
