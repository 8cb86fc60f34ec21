/*
 * Asks rays, overlaps and sphere casts about colliders at known places and compares names and
 * distances worked out by hand. Most rays start at the origin and run along x, so a distance is
 * simply the x of the surface that was hit. No frame is stepped, which means that each query must
 * itself take in whatever was created, moved, switched off or destroyed just before.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Colliders.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Ray kAlongX{{0, 0, 0}, kRight};

template <class T, class... Args>
T& Place(std::string name, Vec3 position, Args... args) {
    return SceneObject::Create(std::move(name)).SetPosition(position).Add<T>(args...);
}

// Ray hits are held by value and overlap results are reached through a pointer-like type, so the
// way to the object is chosen at compile time.
template <class Found, class Allocator>
std::vector<std::string> Names(const std::vector<Found, Allocator>& found) {
    std::vector<std::string> names;
    for (const Found& each : found) {
        if constexpr (std::is_same_v<Found, RayHit>) {
            names.push_back(each.Object().Name());
        } else {
            names.push_back(each->Object().Name());
        }
    }
    return names;
}

// No hit gives -1, which cannot be taken for a distance.
float DistanceAlongX() {
    const auto hit = Physics::Raycast(kAlongX, 1000);
    return hit ? hit->distance : -1;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysHitEveryShapeNearestFirstButNotOneTheyStartIn) {
    Place<MeshCollider>("mesh", {40, 0, 0}, std::vector<Triangle>{{Vec3(0, -1, -1), Vec3(0, -1, 1), Vec3(0, 1, 0)}});
    Place<SphereCollider>("trigger", {20, 0, 0}, 2.0F).SetTrigger(true);
    // A capsule's position is its foot: from y = -2 with a height of 4 its middle is at y = 0, and
    // the ray meets its side at 30 - 1 = 29.
    Place<CapsuleCollider>("capsule", {30, -2, 0}, 1.0F, 4.0F);
    Place<BoxCollider>("box", {10, 0, 0}, Vec3(2));
    // These three shapes hold the ray's origin, so they must be missing from the hits and must not
    // block the line from it.
    Place<BoxCollider>("around", {}, Vec3(3));
    Place<SphereCollider>("around", {0.5F, 0, 0}, 2.0F);
    Place<CapsuleCollider>("around", {0.5F, -2, 0}, 1.0F, 4.0F);

    const auto hits = Physics::RaycastAll(kAlongX, 10000);
    ASSERT_THAT(Names(hits), ElementsAre("box", "trigger", "capsule", "mesh"));
    const float distances[] = {9, 18, 29, 40};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, distances[i], 0.02F);
        EXPECT_NEAR(hits[i].point.x, distances[i], 0.02F);
    }
    EXPECT_EQ(Physics::Raycast(kAlongX, 10000)->Object().Name(), "box");
    EXPECT_FALSE(Physics::IsBlocked({}, {8.9F, 0, 0}));
    // The box's near side is at 10 - 1 = 9, so a line to 8.9 falls short of it and one to 9.1
    // enters it.
    EXPECT_TRUE(Physics::IsBlocked({}, {9.1F, 0, 0}));
    EXPECT_FALSE(Physics::IsBlocked({}, {}));
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeMadeEarlierInTheFrame) {
    SceneObject& parent = SceneObject::Create("parent");
    auto& box = parent.AddChild("box", {10, 0, 0}).Add<BoxCollider>(Vec3(2, 2, 6));
    EXPECT_FLOAT_EQ(DistanceAlongX(), 9);
    parent.SetPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(DistanceAlongX(), 14);
    box.Object().SetRotation(Yaw(90));
    // The turn lays the side of 6 along the ray: the middle is at 5 + 10 = 15, less 3.
    EXPECT_NEAR(DistanceAlongX(), 12, 1e-3);
    parent.SetLocalScale(2);
    // The scale doubles the child's offset and its size: 5 + 20 = 25, less 6.
    EXPECT_NEAR(DistanceAlongX(), 19, 1e-3);
    box.SetSize(Vec3(1)).SetCenter({0, 0, 1});
    // The centre's offset on z turns to x and doubles as well: 25 + 2 = 27, less half of the
    // doubled size, 1.
    EXPECT_NEAR(DistanceAlongX(), 26, 1e-3);

    parent.SetActive(false);
    EXPECT_EQ(DistanceAlongX(), -1);
    parent.SetPosition({}).SetActive(true);
    EXPECT_NEAR(DistanceAlongX(), 21, 1e-3);

    box.Object().SetLayer(Layers::kIgnoreRaycast);
    EXPECT_EQ(DistanceAlongX(), -1);
    // The default mask leaves this layer out, but one that names all layers finds the box.
    EXPECT_TRUE(Physics::Raycast(kAlongX, 100, kAllLayers));
    parent.SetPosition({1, 0, 0}).DestroyNow();
    EXPECT_FALSE(Physics::Raycast(kAlongX, 100, kAllLayers));
}

TEST_F(PhysicsTest, OverlapsTakeWhatTheyTouchOrHoldButNotWhatIsMerelyClose) {
    Place<BoxCollider>("inside", {}, Vec3(1));
    Place<CapsuleCollider>("touching", {0, -2, 8.9F}, 1.0F, 4.0F);
    Place<SphereCollider>("close", {0, 0, -9.01F}, 1.0F);
    Place<BoxCollider>("beside", {5, 0, 0}, Vec3(1));
    Place<BoxCollider>("corner", {7.5F, 0, 7.5F}, Vec3(1));

    // The sizes are half extents, and the turn swaps them to 2 along x and 8 along z. The
    // capsule's edge is at 8.9 - 1 = 7.9 and touches, the sphere's at 8.01 does not, and the box
    // beside begins at x = 4.5.
    EXPECT_THAT(Names(Physics::OverlapBox({}, {8, 5, 2}, Yaw(90))), ElementsAre("inside", "touching"));
    // The corner box stays within 8 on each axis alone, but its nearest edge is at (7, 7), about
    // 9.9 away.
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 8)), ElementsAre("inside", "touching", "beside"));
    EXPECT_THAT(Physics::OverlapSphere({}, 8, LayerMask::Of({Layers::kUI})), IsEmpty());
}

TEST_F(PhysicsTest, ASphereCastHitsWhatItGrazesOrStartsIn) {
    // Two radii of 1 meet when the centres pass within 2 of each other, so 1.9 off the line is a
    // hit and 2.1 is not.
    Place<SphereCollider>("grazed", {10, 0, 1.9F}, 1.0F);
    Place<SphereCollider>("passed", {14, 0, 2.1F}, 1.0F);
    Place<BoxCollider>("ahead", {6, 0, 0}, Vec3(2));
    Place<BoxCollider>("start", {}, Vec3(1));

    const auto hits = Physics::SphereCastAll(kAlongX, 1, 20);
    ASSERT_THAT(Names(hits), ElementsAre("start", "ahead", "grazed"));
    EXPECT_EQ(hits[0].distance, 0);
    // The distance is how far the cast sphere's centre travels: the near side at 5, less its
    // radius of 1.
    EXPECT_NEAR(hits[1].distance, 4, 0.02F);
}

}  // namespace
