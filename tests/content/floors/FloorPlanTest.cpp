/*
 * Reads floor plans drawn as text and checks the rooms, doors and stairs that come out, or the
 * message with which a faulty drawing is refused. Most tests pass the drawing through Read, which
 * needs no file. The last one goes through RegisterFloors and a temporary folder, since it
 * concerns the plans that the game loads at its start.
 */
#include <fstream>
#include <sstream>

#include "content/floors/FloorAssets.h"
#include "content/floors/FloorPlanReader.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/store/TemporaryFolder.h"
#include "support/FatalMatcher.h"
#include "support/GameDataTest.h"

namespace {

FloorPlan Read(const std::string& drawing) {
    std::istringstream text(drawing);
    return ReadFloorPlan(text, "Test.plan");
}

TEST(FloorPlan, IsLaidOutFromItsStartRoom) {
    // Rooms begin ten characters apart and two lines apart, and cells count from the start room
    // with up as positive y. So lounge, straight above start, is {0, 1}, and lab, one column to
    // its left, is {-1, 1}. The carriage return, the comment and the blank line must not disturb
    // this.
    const FloorPlan plan = Read(
        "facade: glass  # A comment.\r\n"
        "\n"
        "lab* ---- lounge\n"
        "            |\n"
        "store --- start\n");

    EXPECT_EQ(plan.facade, Facade::Glass);
    std::vector<std::pair<RoomKind, Vec2i>> rooms;
    for (const PlannedRoom& room : plan.rooms) rooms.emplace_back(room.kind, room.cell);
    EXPECT_EQ(rooms, (decltype(rooms){{RoomKind::Start, {0, 0}},
                                      {RoomKind::Lounge, {0, 1}},
                                      {RoomKind::Store, {-1, 0}},
                                      {RoomKind::Lab, {-1, 1}}}));
    EXPECT_TRUE(plan.HasDoor({0, 1}, Side::South));
    EXPECT_TRUE(plan.HasDoor({0, 1}, Side::West));
    // Lab lies right above store, but no line joins them: being neighbours does not make a door.
    EXPECT_FALSE(plan.HasDoor({-1, 0}, Side::North));
    // Room 3 is the lab, whose star marks it as an exit; only an exit has a side for stairs.
    EXPECT_EQ(plan.StairSide(plan.rooms[3]), Side::North);
    EXPECT_EQ(plan.StairSide(plan.rooms[1]), std::nullopt);
}

TEST(FloorPlan, AFaultIsReportedWithItsLineAndReason) {
    // Lines count from 1, even in an empty drawing. Each drawing is meant to trip one rule, so the
    // others have to be kept: "start - lab*" fails because its lab begins at the ninth character
    // instead of the eleventh.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "line 1: the floor has no start room"},
        {"facade: straw", "line 1: \"straw\" is no facade; use brick, sandstone"},
        {"lab*\n|\nkitchen", "line 3: \"kitchen\" is no kind of room; use start, office"},
        {"start - lab*", "line 1: \"lab*\" must begin in column"},
        {"start\tlab*", "line 1: line the drawing up with spaces"},
        {"lab*\n|         |\nstart --- lab", "line 2: a door needs a room on each side"},
        {"lab*\n|\nstart ---", "line 3: a door needs a room on each side"},
        {"lab*\n||\nstart", "line 2: two doors join the same rooms"},
        {"start\n|\nstart", "line 3: a floor has only one start room"},
        {"lab\n|\nstart*", "line 3: the start room cannot be an exit"},
        {"lab*\n|\nlab\n|\nstart", "line 1: a floor has 4 to 9 rooms, not 3"},
        {"lab\n|\nlab\n|\nlab\n|\nstart", "line 1: the floor has no exit"},
        {"lab*\n|\nlab\n|\nstart     lab", "line 5: no way leads from the start"},
        {"lab\n|\nlab*\n|\nlab\n|\nstart", "line 1: no way leads from the start"},
        {"lab*\n|\nlab\n|\nstart\n|\nlab", "line 7: a room lies at most one column beside"},
        {"lab*\n|\nstart --- lab ----- lab", "line 3: a room lies at most one column beside"},
        {"lab ----- lab\n|\nlab       lab*      lab\n|         |         |\nlab ----- start --- lab",
         "line 3: an exit needs an outer wall"},
    };
    // In the last case the exit has a room on all four sides, which leaves no outer wall for its
    // stairs.
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Read(fault.first); }, IsFatal("Test.plan, " + fault.second)) << fault.first;
    }
}

using FloorAssetsTest = GameDataTest;

TEST_F(FloorAssetsTest, AMissingPlanOrAnotherShapeForTheTutorialStopsTheStart) {
    const TemporaryFolder folder;
    const auto load = [&] { RegisterFloors(Service<AssetCatalogue>(), folder.Path()); };
    EXPECT_THAT(load, IsFatal("Floor_Tutorial_1.plan: cannot be read"));

    // The stream is a temporary, so the file is written out and closed before the next load. The
    // drawing keeps the general rules, with four rooms in a line and a reachable exit; only the
    // tutorial's own demand refuses it.
    std::ofstream(folder.Path() / "Floor_Tutorial_1.plan") << "lab*\n|\nlab\n|\nlab\n|\nstart";
    EXPECT_THAT(load, IsFatal("line 7: the tutorial's first floor"));
}

}  // namespace
