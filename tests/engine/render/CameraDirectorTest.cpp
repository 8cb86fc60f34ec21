/*
 * Drives a camera director with virtual views and checks which view is live and where the lens
 * stands. Views and director meet only in the scene: a test changes priorities or positions,
 * advances time with `Step` or `RunFor`, then reads `director` or `lens`, since a change shows
 * only after a step.
 */
#include "engine/render/CameraDirector.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

class CameraDirectorTest : public EngineTest {
protected:
    CameraDirectorTest() { lens.Add<Camera>(); }

    static VirtualCamera& ViewAt(float x, int priority) {
        return SceneObject::Create("View").SetPosition({x, 0, 0}).Add<VirtualCamera>(priority);
    }

    SceneObject& lens = SceneObject::Create("Camera");
    CameraDirector& director = lens.Add<CameraDirector>();
};

TEST_F(CameraDirectorTest, OfTwoEqualViewsTheOneRaisedLastShows) {
    VirtualCamera& first = ViewAt(0, 1);
    VirtualCamera& second = ViewAt(10, 1);
    second.SetPriority(12);
    first.SetPriority(12);
    // Setting the priority it already has does not count as raising, so `first` stays the last one
    // raised.
    second.SetPriority(12);
    Step();
    EXPECT_EQ(director.Live().Get(), &first);
    first.SetPriority(1);
    Step();
    EXPECT_EQ(director.Live().Get(), &second);
}

TEST_F(CameraDirectorTest, CutsToTheFirstViewAndNeverJumpsWhenABlendIsInterrupted) {
    VirtualCamera& home = ViewAt(20, 10);
    VirtualCamera& away = ViewAt(120, 0);
    Step();
    EXPECT_EQ(lens.Position().x, 20);
    away.SetPriority(11);
    RunFor(away.blendSeconds / 2);
    const float halfWay = lens.Position().x;
    EXPECT_NEAR(halfWay, 70, 10);
    home.SetPriority(12);
    Step();
    // The way back starts from the interrupted position near 70, not from `away` at 120.
    EXPECT_NEAR(lens.Position().x, halfWay, 1);
    RunFor(home.blendSeconds);
    EXPECT_EQ(lens.Position().x, 20);
}

TEST_F(CameraDirectorTest, AFollowingViewLagsAndThenLooksAtItsTarget) {
    SceneObject& target = SceneObject::Create("Target");
    ViewAt(0, 1).Object().Add<CameraFollow>(target, Vec3(0, 30, -40)).damping = 0.5F;
    Step();
    target.SetPosition({100, 0, 0});
    Step();
    EXPECT_LT(lens.Position().x, 30);
    RunFor(1);
    // The offset (0, 30, -40) is 50 long, so 50 units forward lands on the target.
    EXPECT_LT(Distance(lens.Position() + lens.Forward() * 50.0F, target.Position()), 0.1F);
}

}  // namespace
