// The room choices of a new player's first three matches, as they look on screens from 9:21 to 3:4.

#include "playtest/bot/Campaign.h"
#include "playtest/bot/ChoiceWatch.h"
#include "support/GameTest.h"
#include "support/SeedCount.h"

namespace {

class RoomChoiceOnScreen : public GameTest, public testing::WithParamInterface<std::tuple<Vec2i, int>> {};

std::string CaseName(const testing::TestParamInfo<RoomChoiceOnScreen::ParamType>& info) {
    const Vec2i size = std::get<0>(info.param);
    return fmt::format("{}x{}_seed{}", size.x, size.y, std::get<1>(info.param));
}

TEST_P(RoomChoiceOnScreen, EveryDoorOnOfferShowsWholeBesideASoldierLargeEnoughToMakeOut) {
    const auto [size, seed] = GetParam();
    options.size = size;
    options.seed = static_cast<std::uint32_t>(seed);
    Start();
    const ChoiceWatch watch(player);
    Campaign{.matches = 3, .watchesChoices = false}.Play(player);
    EXPECT_GE(watch.Choices(), 9);
    for (const std::string& fault : watch.Faults()) ADD_FAILURE() << fault;
    for (const std::string& forced : watch.ForcedByLayout()) std::cout << "forced by the layout: " << forced << "\n";
}

INSTANTIATE_TEST_SUITE_P(, RoomChoiceOnScreen,
                         testing::Combine(testing::Values(Vec2i{540, 960}, Vec2i{600, 1300}, Vec2i{720, 1560},
                                                          Vec2i{1080, 2520}, Vec2i{1200, 1600}, Vec2i{1536, 2048}),
                                          testing::Range(1, SeedCount(1) + 1)),
                         CaseName);

// Campaigns in which a soldier who stands in his place is shoved aside by another on his way while the choice is open.
INSTANTIATE_TEST_SUITE_P(Shoved, RoomChoiceOnScreen,
                         testing::Values(std::tuple(Vec2i{600, 1300}, 37), std::tuple(Vec2i{1080, 2520}, 37)),
                         CaseName);

}  // namespace
