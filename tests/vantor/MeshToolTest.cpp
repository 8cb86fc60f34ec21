/*
 * Checks a box collider fitted around child meshes and random points picked over a mesh, using
 * shapes simple enough to work out by hand.
 */
#include "vantor/utility/MeshTool.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using MeshToolTest = EngineTest;

TEST_F(MeshToolTest, AColliderFitsTheActiveMeshesWhereverTheObjectStands) {
    // The cubes have sides of 2, so Near spans x from 2 to 4 and Far from 6 to 8. Together they
    // span 2 to 8: size 6, centre 5. The hidden cube would have stretched the box upwards, and the
    // crate's position and turn must not enter into it.
    const MeshPtr cube = MeshBuilder().Box({}, Vec3(2)).Build();
    SceneObject& crate = SceneObject::Create("Crate").SetPosition({50, 0, 0}).SetRotation(Yaw(30));
    AddMesh(crate.AddChild("Near", {3, 0, 0}), cube);
    AddMesh(crate.AddChild("Far", {7, 0, 0}), cube);
    AddMesh(crate.AddChild("Hidden", {0, 9, 0}).SetActive(false), cube);

    Vantor::MeshTool::SpownCollider(crate, true);
    EXPECT_EQ(crate.Get<BoxCollider>()->Size(), Vec3(6, 2, 2));
    EXPECT_EQ(crate.Get<BoxCollider>()->Center(), Vec3(5, 0, 0));
    EXPECT_EQ(crate.Position(), Vec3(50, 0, 0));
}

TEST_F(MeshToolTest, RandomPointsLieOverTheMeshOrTheSearchGivesUp) {
    SceneObject& ring = SceneObject::Create("Ring");
    AddMesh(ring, MeshBuilder().Sides(24).Ring({}, 8, 10).Build());
    const auto points = Vantor::MeshTool::GetRandomPointsInMesh(ring, 20, 5);
    EXPECT_EQ(points.size(), 20);
    // The ring reaches from 8 to 10. The tolerance exceeds 1 because its 24 straight sides cut the
    // inner circle to about 7.93.
    for (const Vec3& point : points) EXPECT_NEAR(Distance(point, Vec3(0, 5, 0)), 9, 1.1F);

    // From a height of -5, below the ring, no ray meets the mesh, so the result is empty and an
    // error is logged.
    EXPECT_TRUE(Vantor::MeshTool::GetRandomPointsInMesh(ring, 1, -5).empty());
    EXPECT_TRUE(TakeError("no ray"));
}

}  // namespace
