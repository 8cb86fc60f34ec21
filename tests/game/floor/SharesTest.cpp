/*
 * Checks the arithmetic that divides enemies and bricks among rooms and safes, turns surplus
 * enemies into levels, and turns card copies into bond levels. The cases are tables of inputs and
 * expected results, run without a scene or a game. Where bricks are drawn at random, the tests
 * check bounds and sums in place of exact shares.
 */
#include "game/board/BondLevel.h"
#include "game/floor/Shares.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using Ints = std::vector<int>;

TEST(Shares, EnemiesFollowTheRoomsCapacities) {
    const struct {
        const char* what;
        Ints capacities;
        int total;
        Ints shares;
    } cases[] = {
        {"by weight", {6, 2}, 9, {7, 2}},
        {"the last takes the rest", {6, 6, 6}, 7, {2, 2, 3}},
        {"2.5 rounds down to even", {6, 6}, 5, {2, 3}},
        {"3.5 rounds up to even", {6, 6}, 7, {4, 3}},
        {"each share is of the whole total", {4, 4, 4, 4}, 12, {3, 3, 3, 3}},
        {"nobody to share", {6, 6, 6}, 0, {1, 1, 1}},
        {"nothing left for the last", {6, 6, 1}, 4, {2, 2, 1}},
        {"one room", {6}, 20, {20}},
        {"no room", {}, 5, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Shares::Enemies(c.capacities, c.total), c.shares) << c.what;
}

// The fixed part rounds total * rate half to even, then divides by the safes as whole numbers,
// with a minimum of 1: 10 * 0.5 = 5, and 5 / 3 gives 1.
TEST(Shares, BricksAreAFixedPartAndADrawnRest) {
    const struct {
        int safes;
        int total;
        float rate;
        int fixed;
        int paid;
    } cases[] = {
        {3, 10, 0.5F, 1, 10}, {2, 40, 0.5F, 10, 40}, {1, 5, 0.5F, 2, 5}, {1, 7, 0.5F, 4, 7},
        {2, 20, 0, 1, 20},    {3, 0, 0.5F, 1, 3},    {4, 2, 1, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " bricks in " << c.safes << " safes");
        EXPECT_EQ(Shares::FixedBricks(c.safes, c.total, c.rate), c.fixed);
        const Ints shares = Shares::Bricks(c.safes, c.total, c.fixed);
        EXPECT_THAT(shares, testing::AllOf(testing::SizeIs(c.safes), testing::Each(testing::Ge(c.fixed))));
        EXPECT_EQ(std::reduce(shares.begin(), shares.end()), c.paid);
    }
    EXPECT_THAT(Shares::Bricks(3, 300, 1), testing::Each(testing::Gt(50))) << "every safe is in the draw";
}

// Levels add up to the number of enemies until the cap of 5 a head: 13 in 6 places gives
// 3+3+3+2+1+1, while 99 in 2 places gives only 5+5.
TEST(Shares, EnemiesThatDoNotFitBecomeLevels) {
    const struct {
        int enemies;
        int capacity;
        Ints levels;
    } cases[] = {
        {4, 6, {1, 1, 1, 1}},
        {6, 6, {1, 1, 1, 1, 1, 1}},
        {9, 6, {2, 2, 2, 1, 1, 1}},
        {13, 6, {3, 3, 3, 2, 1, 1}},
        {30, 6, {5, 5, 5, 5, 5, 5}},
        {99, 2, {5, 5}},
        {0, 6, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Shares::Levels(c.enemies, c.capacity), c.levels) << c.enemies;
}

TEST(Shares, EveryTwoCopiesEarnASkillLevel) {
    // The index is the number of copies, so entry 0 is only padding and the loop starts at 1.
    const Ints byCopies{0, 0, 1, 1, 2, 2, 3, 3, 3};
    for (int copies = 1; copies < std::ssize(byCopies); ++copies) EXPECT_EQ(BondLevelOf(copies), byCopies[copies]);
}

}  // namespace
