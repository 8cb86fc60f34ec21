/*
 * Plays out whole fights and checks that they end, that a seed settles them completely, and that
 * walls stop harm without trapping anybody in a stalemate. Fight builds the large battle, runs it
 * until a side falls or somebody leaves the room, and boils the end down to an Outcome that can be
 * compared. The units list is shared by the helpers and has to be emptied whenever the battle
 * restarts; walls go in before BuildRoom, and soldiers after it.
 */
#include "engine/core/Random.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/data/CardIds.h"
#include "support/BattleTest.h"

using namespace CardIds;

namespace {

/// Whole fights between the shipped soldiers, with their shipped numbers.
class FightTest : public BattleTest {
protected:
    // Equality is exact to the last float. Health and positions stand in the order of enlistment,
    // so the same unit is compared with itself.
    struct Outcome {
        int frames = 0;
        std::vector<float> health;
        std::vector<Vec3> positions;

        bool operator==(const Outcome&) const = default;
    };

    void Enlist(int cardId, Faction faction, Vec3 position, Rank rank) {
        units.emplace_back(Spawn(TestTables().units.At(cardId), faction, position, rank));
    }

    /// Every kind of soldier against six veterans, around a partition and two pillars.
    void SetUpTwelveAgainstSix(std::uint32_t seed) {
        // The seed goes in before the draws below, so the enemies' cards and places depend on it
        // too.
        RestartBattle(seed);
        units.clear();
        AddWall({0, 0, 1}, {12, 6, 1});
        AddWall({-12, 0, 6}, {3, 6, 3});
        AddWall({12, 0, 6}, {3, 6, 3});
        BuildRoom();
        for (int i = 0; i < 12; ++i) {
            // Cards 1 to 10 come once, then 1 and 2 again, in rows of four. For i = 11 that is
            // card 2 at x = 6, z = -17, with bond 3.
            Enlist(i % 10 + 1, Faction::Player, Vec3(-6 + i % 4 * 4, 0, -9 - i / 4 * 4), {.bond = i % 4});
        }
        for (int i = 0; i < 6; ++i) {
            // Drawn in a statement of its own: C++ leaves the order of arguments open, and two
            // draws within one call could swap between compilers.
            const int cardId = Random::Range(kShield, kRobber + 1);
            Enlist(cardId, Faction::Enemy, Vec3(-15 + i * 6, 0, Random::Range(10, 18)), {.level = 2, .bond = 1});
        }
    }

    // A side without any units counts as down.
    bool IsOneSideDown() const {
        const auto stands = [&](Faction side) {
            return std::ranges::any_of(units, [=](auto unit) { return unit->GetFaction() == side && !unit->IsDead(); });
        };
        return !stands(Faction::Player) || !stands(Faction::Enemy);
    }

    bool IsEverybodyInTheRoom() const {
        return std::ranges::all_of(units, [](Ref<RoleEntity> unit) {
            const Vec3 p = glm::abs(unit->Position());
            // The partition covers x from -6 to 6 and z from 0.5 to 1.5; the forbidden zone is
            // half a unit wider all round.
            const bool inPartition = p.x < 6.5F && std::abs(unit->Position().z - 1) < 1;
            return std::max(p.x, p.z) < kRoomHalf - 0.5F && p.y < 0.5F && !inPartition;
        });
    }

    Outcome Fight(std::uint32_t seed) {
        SetUpTwelveAgainstSix(seed);
        // Leaving the room also ends the wait, so an escape is reported by the next check and not
        // as a stalemate.
        EXPECT_TRUE(RunUntil([&] { return IsOneSideDown() || !IsEverybodyInTheRoom(); }, 45))
            << "stalemate, seed " << seed;
        EXPECT_TRUE(IsEverybodyInTheRoom()) << "seed " << seed;

        Outcome outcome{.frames = Time::Frame()};
        for (const auto unit : units) {
            outcome.health.push_back(unit->Health()->CurrentHealth());
            outcome.positions.push_back(unit->Position());
        }
        return outcome;
    }

    std::vector<Ref<RoleEntity>> units;
};

TEST_F(FightTest, TwelveAgainstSixEndsAndOneSeedEndsOneWay) {
    const Outcome first = Fight(1);
    for (std::uint32_t seed = 2; seed <= 10; ++seed) EXPECT_NE(Fight(seed), first);
    // Replayed after nine other fights, so anything they left behind would show up here as a
    // difference.
    EXPECT_EQ(Fight(1), first);
}

TEST_F(FightTest, NobodyIsHurtThroughAWall) {
    AddWall({}, {2 * kRoomHalf, 6, 0.5F});
    BuildRoom();
    for (int cardId = kShield; cardId <= kRobber; ++cardId) {
        Enlist(cardId, Faction::Player, Vec3(cardId * 3 - 16, 0, -2), {});
        Enlist(cardId, Faction::Enemy, Vec3(cardId * 3 - 16, 0, 2), {});
    }

    RunFor(5);

    for (const auto unit : units) {
        EXPECT_TRUE(unit->Combat()->Target());
        EXPECT_TRUE(unit->Health()->IsFullHealth());
        // They do have targets, so a full magazine shows that seeing through the wall did not
        // tempt them to shoot at it.
        EXPECT_EQ(unit->Weapon()->CurrentBullets(), unit->Weapon()->MagazineCapacity());
    }
}

/// Whoever steps round a corner sees past it by a hair, and stops: its shots must get past it too.
TEST_F(FightTest, EveryDuelAroundACornerEnds) {
    for (int cardId = kShield; cardId <= kRobber; ++cardId) {
        for (const float x : {-3.0F, 0.0F, 2.0F}) {
            RestartBattle(1);
            units.clear();
            // The wall reaches from x = -6 to 6 and z = -2 to 2, which blocks the straight line
            // from each of the three starts to the enemy.
            AddWall({}, {12, 6, 4});
            BuildRoom();
            Enlist(cardId, Faction::Player, {x, 0, -8}, {});
            Enlist(cardId, Faction::Enemy, {1, 0, 12}, {});
            EXPECT_TRUE(RunUntil([&] { return IsOneSideDown(); }, 30)) << "card " << cardId << " from " << x;
        }
    }
}

}  // namespace
