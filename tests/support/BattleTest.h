#pragma once

#include <deque>

#include "game/battle/entities/RoleEntity.h"
#include "support/GameDataTest.h"

/// The least of a raid that soldiers need: the managers, a purse, and on request a room to stand in.
/// Star levels 1 and 2 multiply attack and health by 1 and 2, and a kill pays `kKillCoin` a level.
class BattleTest : public GameDataTest {
protected:
    static constexpr int kKillCoin = 4;
    static constexpr float kRoomHalf = 20;

    struct Rank {
        int level = 1;
        int bond = 0;
    };

    BattleTest();
    /// A new run with that seed, set up as the first one was.
    void RestartBattle(std::uint32_t seed);

    /// A square, walled room around the origin, with its navigation mesh. Walls added before it are part of that.
    void BuildRoom();
    static SceneObject& AddWall(Vec3 position, Vec3 size);

    /// A row of the test's own: a plain ranged soldier with 100 health that never crits, scatters or pushes.
    Units_Entity& Row(int cardId);
    /// The shipped template of the row's card, brought to life.
    static RoleEntity& Spawn(const Units_Entity& row, Faction faction, Vec3 position, Rank rank);
    static RoleEntity& Spawn(const Units_Entity& row, Faction faction, Vec3 position) {
        return Spawn(row, faction, position, Rank{});
    }
    /// A unit that has no mind of its own and stays where it is put.
    static RoleEntity& Dummy(const Units_Entity& row, Faction faction, Vec3 position, Rank rank);
    static RoleEntity& Dummy(const Units_Entity& row, Faction faction, Vec3 position = {}) {
        return Dummy(row, faction, position, Rank{});
    }
    /// A box with health, 4 deep.
    static RoleEntity& Prop(const Units_Entity& row, Faction faction, Vec3 position);

    static void Hit(RoleEntity& victim, float damage, Ref<RoleEntity> attacker = {});
    static float Coins();

private:
    void SetUpRaid();

    std::deque<Units_Entity> rows_;
    Building_Entity building_{.kill_coin = kKillCoin};
};
