/*
 * Checks how long an arrested leader stays at the base and how he moves there. The first test sets
 * the wall clock by hand, while the second lets play time pass and samples his position.
 */
#include "engine/core/WallClock.h"
#include "game/data/GameData.h"
#include "game/home/Main_PlayerBase.h"
#include "game/home/Role_ArrestEntity.h"
#include "support/HomeTest.h"

namespace {

using PrisonerTest = HomeTest;

TEST_F(PrisonerTest, ALeaderIsGoneTenMinutesAfterHisArrest) {
    const std::int64_t now = WallClock::Now();
    StartHome([now] {
        WallClock::Simulate(now);
        GameData::AddArrestData("Early", 1);
        WallClock::Simulate(now + 10);
        GameData::AddArrestData("Late", 2);
    });
    EXPECT_TRUE(player.Sees(Target::Text("Early")));

    // Early was arrested 605 seconds ago and Late 595, on either side of the limit of 600.
    StartHome([now] { WallClock::Simulate(now + 605); });
    EXPECT_FALSE(player.Sees(Target::Text("Early")));
    EXPECT_TRUE(player.Sees(Target::Text("Late")));
}

TEST_F(PrisonerTest, HeWalksAndRestsWithinTheCage) {
    StartHome([] { GameData::AddArrestData("Pacer", 1); });
    const SceneObject& prisoner = FindAll<Role_ArrestEntity>().at(0)->Object();
    const Vec3 cage = Main_PlayerBase::Instance().m_tsCage->Position();

    int walks = 0;
    bool wasWalking = false;
    // A walk and its rest last 11.5 to 15 seconds, so 36 seconds see three or four walks begin.
    for (int second = 0; second < 36; ++second) {
        const Vec3 from = prisoner.Position();
        player.Wait(1);
        const float walked = Distance(from, prisoner.Position());
        EXPECT_LT(walked, 2.1F);
        EXPECT_LE(Distance(cage, prisoner.Position()), Main_PlayerBase::kCageRadius);
        // The exchange stores the new state and returns the old one, so only a change from rest to
        // walking counts.
        if (!std::exchange(wasWalking, walked > 0) && wasWalking) ++walks;
    }
    EXPECT_THAT(walks, testing::AnyOf(3, 4)) << "each takes 1.5 to 5 seconds, and is followed by 10 of rest";
}

}  // namespace
