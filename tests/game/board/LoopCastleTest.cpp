#include "game/board/LoopCastleEntity.h"
#include "game/board/LoopNodeEntity.h"
#include "support/EngineTest.h"

namespace {

using LoopCastleTest = EngineTest;

TEST_F(LoopCastleTest, ThePathRunsRoundTheCentreFromXTowardZ) {
    SceneObject& root = SceneObject::Create("Castle").SetPosition({10, 0, 0});
    SceneObject& ring = root.AddChild("Ring");
    for (const Vec3& place : {-kForward, -kRight, kRight, kForward}) ring.AddChild("Slot", place).Add<LoopNodeEntity>();
    // Neither the ring itself, nor a slot within a slot, nor a hidden one is on the path.
    ring.Add<LoopNodeEntity>();
    ring.Child(0).AddChild("Inner", kUp).Add<LoopNodeEntity>();
    ring.AddChild("Hidden", kRight * 2.0F).Add<LoopNodeEntity>().Object().SetActive(false);

    auto& castle = root.Add<LoopCastleEntity>();
    castle.Init(2);

    EXPECT_EQ(castle.wayPoints, (std::vector<Vec3>{{11, 2, 0}, {10, 2, 1}, {9, 2, 0}, {10, 2, -1}}));
}

}  // namespace
