/*
 * Runs small decoration scripts for a set time or number of frames and checks the motion or the
 * material values that result. Placed builds an object with one script at a given position, and
 * the engine fixture then moves time forward. The blend tests give an object a box collider, or
 * none, and look at what reaches the properties of its meshes.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/decor/AiCrystalFloat.h"
#include "game/decor/BoxBlendController.h"
#include "game/decor/CrystalAnimation.h"
#include "game/decor/DualMaterialBlendBoxController.h"
#include "game/decor/FloatingObject.h"
#include "support/EngineTest.h"

namespace {

using Decor = EngineTest;

template <class Script>
Script& Placed(Vec3 position) {
    // The object's name matters: the warning about the missing box quotes it.
    return SceneObject::Create("Gem").SetPosition(position).Add<Script>();
}

TEST_F(Decor, BobsAndSpinsAtItsOwnPace) {
    const SceneObject& crystal = Placed<CrystalAnimation>({1, 10, 0}).Object();
    const SceneObject& floating = Placed<FloatingObject>({1, 10, 0}).Object();
    auto& spinning = Placed<AiCrystalFloat>({1, 10, 0});
    // Stops the bobbing, so that the exact position can be compared and the spin is measured
    // alone.
    spinning.floatFrequency = 0;
    RunFor(1);

    // After one second the crystal has risen by 0.210 and turned by 30 degrees, while the floating
    // object has risen by 0.455.
    EXPECT_NEAR(crystal.Position().y, 10.210F, 0.001F);
    EXPECT_NEAR(ToEuler(crystal.Rotation()).y, 30, 0.01F);
    EXPECT_NEAR(floating.Position().y, 10.455F, 0.001F);
    EXPECT_EQ(spinning.Object().Position(), Vec3(1, 10, 0));
    EXPECT_NEAR(ToEuler(spinning.Object().Rotation()).y, 45, 0.01F);
}

TEST_F(Decor, NeighboursBobOutOfStep) {
    const SceneObject& left = Placed<AiCrystalFloat>({-3, 0, 0}).Object();
    // The two differ only in where they stand, so the difference in height must come from the
    // position.
    const SceneObject& right = Placed<AiCrystalFloat>({4, 0, 0}).Object();
    Step();
    EXPECT_NE(left.Position().y, right.Position().y);
}

TEST_F(Decor, TheMeshesFollowTheBox) {
    SceneObject& zone = SceneObject::Create("Zone");
    zone.Add<BoxCollider>(Vec3(1, 2, 3), kUp);
    const auto& own = zone.Add<MeshRenderer>();
    // An inactive child must be updated too, or it would show old values when it is switched on.
    const auto& hidden = zone.AddChild("Hidden").SetActive(false).Add<MeshRenderer>();
    zone.Add<BoxBlendController>();
    zone.Add<DualMaterialBlendBoxController>().SetInvertBox(true);
    zone.SetLocalScale(2).SetRotation(Yaw(-90));
    Step();

    // The collider's size is local: 1, 2, 3 at a scale of 2 gives 2, 4, 6. Its centre, one unit
    // up, moves to 2 in the same way.
    EXPECT_EQ(hidden.properties.GetVector("_BoxSize"), Vec4(2, 4, 6, 0));
    EXPECT_NEAR(hidden.properties.GetVector("_BoxCenter").y, 2, 1e-4F);
    // The angle comes back in the range from 0 to 360, so a turn of -90 reads as 270.
    EXPECT_NEAR(own.properties.GetVector("_BoxRotation").y, 270, 0.01F);
    EXPECT_EQ(own.properties.GetFloat("_InvertBox"), 1);
}

TEST_F(Decor, ABlendWithoutABoxWarnsAndSetsNothing) {
    const auto& mesh = Placed<DualMaterialBlendBoxController>({}).Object().Add<MeshRenderer>();
    Step(2);
    EXPECT_TRUE(Logged("未找到Box Collider！请在 Gem 上"));
    EXPECT_TRUE(mesh.properties.IsEmpty());
}

}  // namespace
