/*
 * Sends agents about two rooms joined by a doorway that an obstacle can shut, and checks where
 * they stop, how they treat each other and how the mesh follows changes. The fixture builds the
 * floor, bakes the surface and keeps a reference to each agent made through it, so that helpers
 * can wait for them all. Most tests open or shut the way by switching the door's object, give
 * destinations, let time run until the agents stop and measure how far each is from its goal. Some
 * rebuild the world in the middle and then must build the floor anew.
 */
#include "engine/core/Stopwatch.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Colliders.h"
#include "support/EngineTest.h"

namespace {

constexpr float kWallX = 20;
constexpr Vec3 kFarRoom{40, 0, 0};

/// Two rooms of 40 by 40 around x = 0 and x = 40, with a doorway of 16 in the wall between them.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() { BuildFloor(); }

    // Runs from the constructor and again after each RestartWorld, so it first drops the
    // references to the agents of the world before. The bake comes last because it takes in the
    // blocks that exist at that moment.
    void BuildFloor() {
        agents.clear();
        const LayerMask ground = LayerMask::Of({Layers::Define("Ground")});
        const LayerMask walls = LayerMask::Of({Layers::Define("Obstacle")});
        floor = SceneObject::Create("Floor");
        // Each slab is 1 thick and centred half a unit down, so the ground's upper side is at y =
        // 0.
        for (const Vec3& room : {Vec3(), kFarRoom}) Block("Ground", room - kUp / 2.0F, {40, 1, 40});
        // Walls 12 long around z = -14 and z = 14 cover 8 to 20 on either side, which leaves the
        // gap from -8 to 8.
        for (const float z : {-14.0F, 14.0F}) Block("Obstacle", {kWallX, 1.5F, z}, {1, 3, 12});
        // The door is 16 long on its own x axis and is turned by 90 degrees to fill the gap.
        // Switching it off later opens the way without a new bake.
        door = Block("Obstacle", {kWallX, 2, 0}, {16, 4, 1}).SetRotation(Yaw(90));
        door->Add<NavObstacle>(Vec3(16, 4, 1));
        surface = SceneObject::Create("Surface").Add<NavSurface>(ground, walls);
        surface->Bake();
    }

    SceneObject& Block(std::string_view layer, Vec3 center, Vec3 size) {
        return floor->AddChild("Block", center).SetLayer(layer).Add<BoxCollider>(size).Object();
    }

    NavAgent& Agent(Vec3 position) {
        auto& agent = SceneObject::Create("Agent").SetPosition(position).Add<NavAgent>();
        agent.SetSpeed(10);
        agents.emplace_back(agent);
        return agent;
    }

    // Places 12 agents in three rows of four around the origin. The division is of whole numbers:
    // with a spacing of 4, index 0 gives (-4, 0, -6) and index 11 gives (4, 0, 6).
    static Vec3 Slot(int index, float spacing) { return Vec3(index / 4 - 1, 0, index % 4 - 1.5) * spacing; }

    // Goals are handed out in reverse, so the agent that starts in the first slot is sent to the
    // last and the paths cross. A spacing of 0 sends all twelve to one point.
    void SendSquad(Vec3 destination, float spacing) {
        for (int i = 0; i < 12; ++i) Agent(Slot(i, 4)).SetDestination(destination + Slot(11 - i, spacing));
    }

    // Steps once before it looks, so that orders given just before have a frame to take effect. It
    // is true at once for an empty list.
    [[nodiscard]] bool AllStop(float limitSeconds = 15) {
        Step();
        return RunUntil([this] { return std::ranges::all_of(agents, &NavAgent::IsStopped); }, limitSeconds);
    }

    static Vec3 At(Ref<NavAgent> agent) { return agent->Object().Position(); }
    static float Miss(Ref<NavAgent> agent) { return Distance(At(agent), agent->Destination()); }

    Ref<SceneObject> floor;
    Ref<SceneObject> door;
    Ref<NavSurface> surface;
    std::vector<Ref<NavAgent>> agents;
};

TEST_F(NavigationTest, TwelveAgentsPassADoorwayOnlyOnceItsObstacleIsGone) {
    SendSquad(kFarRoom, 4);
    ASSERT_TRUE(AllStop());
    // With the door shut they gather on the near side, between x = 9.4 and 18.6, short of the wall
    // at 20.
    for (const auto agent : agents) EXPECT_NEAR(At(agent).x, kWallX - 6, 4.6F);
    agents[0]->SetStopped(true);

    // No destination is given again: the agents that had come to rest must set out by themselves
    // when the way opens, apart from the first.
    door->SetActive(false);
    ASSERT_TRUE(AllStop());
    EXPECT_LT(At(agents[0]).x, kWallX) << "it was told to stop";
    for (std::size_t i = 1; i < agents.size(); ++i) EXPECT_LT(Miss(agents[i]), 2.5F);
}

TEST_F(NavigationTest, ACrowdedSquadComesToAStopAndThenCostsNothing) {
    struct Case {
        float spacing, radius, frame, furthestMiss;
    };
    // With a spacing of 0, or a radius of 1 at a spacing of 1, the agents cannot all stand on
    // their goals, so up to 7 is allowed. With a radius of 0.1 there is room for each, and 0.6 is
    // enough. Frames run from 1/144 to 0.1 s, since settling must not depend on the frame rate.
    for (const Case c : {Case{0, 1, kFrame, 7}, Case{0, 1, 0.1F, 7}, Case{1, 0.1F, kFrame, 0.6F},
                         Case{1, 0.1F, 0.1F, 0.6F}, Case{1, 1, 1 / 144.0F, 7}}) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << ", radius " << c.radius << ", frame " << c.frame);
        RestartWorld();
        BuildFloor();
        door->SetActive(false);
        SendSquad(kFarRoom, c.spacing);
        for (const auto agent : agents) agent->SetRadius(c.radius);
        while (Time::Now() < 9) world->Step(c.frame);
        for (const auto agent : agents) {
            EXPECT_TRUE(agent->IsStopped());
            EXPECT_LT(Miss(agent), c.furthestMiss);
            // Agents that came to rest as small ones may now stand too close, so they have to
            // spread out while standing. The distances below check that.
            agent->SetRadius(1);
        }

        RunFor(2);
        for (std::size_t i = 1; i < agents.size(); ++i) EXPECT_GT(Distance(At(agents[i]), At(agents[i - 1])), 1.5F);
        // Measured only after the squad has settled, so a total of exactly 0 over ten frames shows
        // that standing agents cause no work in the library.
        NavSurface::LibraryTime().enabled = true;
        Step(10);
        EXPECT_EQ(NavSurface::LibraryTime().TotalSeconds(), 0);
    }
}

TEST_F(NavigationTest, StoppingDistanceIsMeasuredAlongThePathAndTheFlagHoldsAndReleases) {
    door->SetActive(false);
    NavAgent& agent = Agent({17, 0, 17});
    // The goal is only 6 away in a straight line through the wall, which is less than 8. An agent
    // that measured that way would not set out at all.
    agent.SetStoppingDistance(8);
    agent.SetDestination({23, 0, 17});
    RunFor(0.5F);
    agent.SetStopped(true);
    const Vec3 held = At(agent);
    RunFor(1);
    EXPECT_LT(Distance(At(agent), held), 1e-3F);
    EXPECT_GT(Dot(agent.Object().Forward(), -kForward), 0.9F);

    agent.SetStopped(false);
    ASSERT_TRUE(AllStop());
    EXPECT_GT(At(agent).x, kWallX);
    // At 8 from the goal the agent has already rounded the doorway's corner, so the rest of the
    // path is straight and Miss can stand in for its length.
    EXPECT_NEAR(Miss(agent), 8, 0.3F);
}

TEST_F(NavigationTest, PlacingTeleportsWhileAPushStaysOnTheMesh) {
    NavAgent& agent = Agent({15, 0, 15});
    agent.SetRadius(0.1F);
    agent.Push({10, 0, 0});
    // Unhindered, the push would end at x = 25. It ends at about 18.25, before the wall.
    EXPECT_NEAR(At(agent).x, kWallX - 1.75F, 0.3F);
    EXPECT_NEAR(At(agent).y, 0, 1e-3F);

    // The door is shut, so the agent can only be here because setting the position moved it
    // without a path. The push then goes on from the new place, to x = 41.
    agent.Object().SetPosition(kFarRoom);
    agent.Push({1, 0, 0});
    Step(5);
    EXPECT_LT(Distance(At(agent), kFarRoom + kRight), 1e-3F);
}

TEST_F(NavigationTest, ADisabledAgentBlocksNobodyAndGoesOnWhenEnabled) {
    NavAgent& rooted = Agent({});
    rooted.SetDestination({0, 0, 10});
    rooted.SetEnabled(false);
    NavAgent& walker = Agent({-10, 0, 0});
    walker.SetDestination({});
    // Ten units at speed 10 take about 1 s, so 1.5 s leave little time to get round anyone. The
    // goal is the very spot on which the disabled agent stands.
    ASSERT_TRUE(RunUntil([&] { return walker.IsStopped(); }, 1.5F));
    EXPECT_LE(Miss(walker), 0.5F);
    EXPECT_EQ(At(rooted), Vec3());

    rooted.SetEnabled(true);
    ASSERT_TRUE(AllStop());
    EXPECT_LE(Miss(rooted), 0.5F);
}

TEST_F(NavigationTest, AnAgentGetsPastALineOfStandingOnes) {
    // Seven agents stand 2 apart from z = -6 to z = 6, across the straight way. They have no
    // destination, unlike those in the next test.
    for (int i = -3; i <= 3; ++i) Agent({0, 0, 2 * i});
    NavAgent& fighter = Agent({-10, 0, 0});
    fighter.SetSpeed(5);
    fighter.SetDestination({6, 0, 0});
    ASSERT_TRUE(AllStop(6));
    EXPECT_LE(Miss(fighter), 0.5F);
}

TEST_F(NavigationTest, OneShovedOffWhereHeArrivedStepsBackUnlessAnotherTookIt) {
    // Each is sent to where it stands, which gives it a spot to return to after a shove.
    for (int i = -3; i <= 3; ++i) Agent({0, 0, 2 * i}).SetDestination({0, 0, 2 * i});
    NavAgent& walker = Agent({-10, 0, 0});
    walker.SetSpeed(5);
    walker.SetDestination({6, 0, 0});
    ASSERT_TRUE(AllStop(8));
    RunFor(0.1F);  // Those whom he shoved step back once he has passed.
    ASSERT_TRUE(AllStop(8));
    for (const auto agent : agents) EXPECT_LE(Miss(agent), 0.5F) << "at " << At(agent).x << ", " << At(agent).z;

    walker.SetDestination({0, 0, 0});
    ASSERT_TRUE(AllStop(8));
    RunFor(0.1F);
    ASSERT_TRUE(AllStop(8));
    // There are eight agents for seven spots, as the walker now shares the goal of the middle one.
    // Whichever of the two stands there, one must miss.
    EXPECT_EQ(std::ranges::count_if(agents, [](Ref<NavAgent> agent) { return Miss(agent) <= 0.5F; }), 7)
        << "one spot was lost to the one who came";
}

// All twelve share the origin as goal. Each round takes out the nearest, and the next nearest must
// again be within 4, which holds to the last only if the outer ones close up.
TEST_F(NavigationTest, ThoseLeftAtTheEdgeOfAHuddleMoveUpAsOthersLeave) {
    SendSquad({}, 0);
    while (!agents.empty()) {
        ASSERT_TRUE(AllStop());
        const auto nearest = std::ranges::min_element(agents, {}, Miss);
        ASSERT_LT(Miss(*nearest), 4) << agents.size() << " left";
        (*nearest)->SetEnabled(false);
        agents.erase(nearest);
    }
}

TEST_F(NavigationTest, AnAgentsWayTurnsThroughTheDoorwayAndEndsAsNearAsItComes) {
    NavAgent& agent = Agent({0, 0, 15});
    agent.SetDestination(kFarRoom + Vec3(0, 0, 15));
    Step();
    const auto passesTheWall = [](const std::vector<Vec3>& way) {
        for (std::size_t i = 1; i < way.size(); ++i) {
            // Only the first segment that crosses the wall's middle decides. Its end must lie
            // within the gap, which reaches from z = -8 to z = 8.
            if (way[i - 1].x < kWallX && way[i].x >= kWallX) return std::abs(way[i].z) < 8;  // In the doorway.
        }
        return false;
    };
    std::vector<Vec3> way = agent.Way();
    ASSERT_GE(way.size(), 2U);
    EXPECT_LT(Distance(way.front(), At(agent)), 0.5F);
    EXPECT_LT(way.back().x, kWallX) << "the door still shuts the doorway";

    door->SetActive(false);
    Step();
    way = agent.Way();
    ASSERT_GE(way.size(), 3U);
    EXPECT_TRUE(passesTheWall(way)) << "it turns through the doorway";
    EXPECT_LT(Distance(way.back(), agent.Destination()), 0.5F);
}

TEST_F(NavigationTest, AnObstacleTurnsAndMovesWithItsObjectAndDigsOutWhomItBuries) {
    // This agent stands on the long axis of the turned desk, 5.7 from its middle and so within its
    // half length of 7. The other is as far off to the side, where the desk does not reach.
    NavAgent& buried = Agent({4, 0, -4});
    NavAgent& clear = Agent({4, 0, 4});
    SceneObject& desk = floor->AddChild("Desk").SetRotation(Yaw(45));
    desk.Add<NavObstacle>(Vec3(14, 4, 2));
    Step();
    // The desk reaches 1 to either side of its long axis, so 1.5 in its own space is clear of it.
    EXPECT_GT(std::abs(desk.WorldToLocal(At(buried)).z), 1.5F);
    EXPECT_LT(Distance(At(clear), Vec3(4, 0, 4)), 1e-3F);

    buried.SetDestination({});
    ASSERT_TRUE(AllStop());
    // The goal is the middle of the desk, so the agent can only stop beside it. Once the desk has
    // moved away, it must go on to the goal without a new order.
    EXPECT_GT(Miss(buried), 1.5F);
    desk.SetPosition({-10, 0, -10});
    Step(2);
    ASSERT_TRUE(AllStop());
    EXPECT_LE(Miss(buried), 0.5F);
}

TEST_F(NavigationTest, NoneOfManyObstaclesAddedAtOnceIsLost) {
    door->SetActive(false);
    // All crates and then the door are added within one frame, with the door last. If it were
    // dropped from so long a list, the agent would walk through to x = 40.
    for (int i = 0; i < 100; ++i) floor->AddChild("Crate", {-15, 0, -15}).Add<NavObstacle>(Vec3(1));
    door->SetActive(true);
    NavAgent& agent = Agent({});
    agent.SetDestination(kFarRoom);
    ASSERT_TRUE(AllStop());
    EXPECT_NEAR(At(agent).x, kWallX - 2, 0.6F);
}

TEST_F(NavigationTest, ABakeTakesOnlyTheActiveFloorsGroundAndSolidWalls) {
    floor->SetPosition({0, 20, 0});
    door->SetActive(false);
    const Vec3 gap{kWallX, 2, 0};
    const Vec3 plug{1, 4, 16};
    // Each of the next four blocks would fill the doorway if the bake took it: a trigger, an
    // inactive one, one marked to be ignored and one on a layer outside both masks. The agent can
    // reach the far room only if all four are left out.
    Block("Obstacle", gap, plug).Get<Collider>()->SetTrigger(true);
    Block("Obstacle", gap, plug).SetActive(false);
    Block("Obstacle", gap, plug).Add<NavIgnore>();
    Block("Default", gap, plug);
    Block("Obstacle", {40, 5, 0}, {8, 10, 8});
    surface->Bake();

    NavAgent& agent = Agent({0, 20, 0});
    agent.SetDestination({40, 20, 0});
    ASSERT_TRUE(AllStop());
    // The solid is 8 wide around the goal, so its side is 4 away, and the agent stops somewhat
    // further out.
    EXPECT_NEAR(Miss(agent), 5.3F, 0.6F);
    agent.Object().SetPosition({40, 20, 0});
    Step();
    EXPECT_GT(Miss(agent), 4.5F) << "there is no room inside a solid";
    // It is put out beside the solid at floor height, not on top of it.
    EXPECT_NEAR(At(agent).y, 20, 1e-3F);

    surface->Object().DestroyNow();
    EXPECT_FALSE(SceneObject::Create("Next").Add<NavSurface>(kAllLayers, kAllLayers).HasMesh());
    // With its surface destroyed the agent has no mesh to walk on, so it must come to rest at once
    // and not wait for a path.
    agent.SetDestination({});
    EXPECT_TRUE(AllStop(0.1F));
}

// Runs a squad that shares one goal against a shut door, then opens it and pushes one agent, so
// that crowding, carving and pushes all take part. The positions are compared exactly, without a
// tolerance.
TEST_F(NavigationTest, TheSameInputGivesTheSameResult) {
    const auto run = [this] {
        RestartWorld();
        BuildFloor();
        SendSquad(kFarRoom, 0);
        RunFor(3);
        door->SetActive(false);
        agents[3]->Push({-2, 0, 1});
        RunFor(3);
        std::vector<Vec3> positions;
        for (const auto agent : agents) positions.push_back(At(agent));
        return positions;
    };
    EXPECT_TRUE(run() == run());
}

}  // namespace
