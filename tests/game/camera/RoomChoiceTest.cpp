// The room choices of a new player's first three matches, as they look on three shapes of screen.

#include "playtest/bot/Campaign.h"
#include "playtest/bot/ChoiceWatch.h"
#include "support/GameTest.h"

namespace {

class RoomChoiceOnScreen : public GameTest, public testing::WithParamInterface<Vec2i> {};

TEST_P(RoomChoiceOnScreen, EveryDoorOnOfferShowsWholeBesideASoldierLargeEnoughToMakeOut) {
    options.size = GetParam();
    Start();
    const ChoiceWatch watch(player);
    Campaign{.matches = 3}.Play(player);
    EXPECT_GE(watch.Choices(), 9);
    EXPECT_THAT(watch.Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RoomChoiceOnScreen,
                         testing::Values(Vec2i{540, 960}, Vec2i{720, 1560}, Vec2i{1080, 2520}, Vec2i{1536, 2048}),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

}  // namespace
