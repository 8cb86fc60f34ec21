/*
 * Drives whole scenes through frames and checks the lifecycle hooks, error containment, templates,
 * transforms, scene loading and the object pool. Tracer components append their object's name and
 * hook to a file-wide string, so one comparison settles both which hooks ran and in which order.
 * EachFrame runs a test's own lambda as an update hook, which lets a test throw or destroy from
 * inside a frame.
 */
#include "engine/core/Errors.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

std::string trace;

// Empties the trace as it returns it, so the next expectation sees just the hooks that ran since.
std::string TakeTrace() {
    return std::exchange(trace, "");
}

class Tracer : public Component {
    void Note(const char* hook) { trace += Object().Name() + "." + hook + " "; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EachFrame : Component {
    explicit EachFrame(std::function<void()> what) : action(std::move(what)) {}
    void OnUpdate() override { action(); }
    std::function<void()> action;
};

Template TracedScene(const std::string& name) {
    return {name, [name](SceneObject& root) { root.AddChild(name).Add<Tracer>(); }};
}

class Scene : public EngineTest {
    // The trace is global and outlives a test's world, so it must be cleared before the next test.
    void SetUp() override { trace.clear(); }
};

TEST_F(Scene, HooksRunInTheirOrderOverALife) {
    SceneObject& a = Instantiate({"a", [](SceneObject& root) {
                                      root.Add<Tracer>();
                                      root.AddChild("b").Add<Tracer>();
                                      root.AddChild("c").SetActive(false).Add<Tracer>();
                                      // No hook runs while the template is still building, even
                                      // for components already added.
                                      EXPECT_EQ(trace, "");
                                  }});
    // Create runs for the whole tree before the first enable. The inactive c gets neither until it
    // is first activated.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    world->Step(0.03F);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late ");

    a.Find("b")->SetActive(false);
    // Going on and off between frames gives c its create, enable and disable but no start, which
    // waits for a frame.
    a.Find("c")->SetActive(true).SetActive(false);
    EXPECT_EQ(TakeTrace(), "b.disable c.create c.enable c.disable ");

    const Ref<Tracer> tracer = a.Get<Tracer>();
    a.Destroy();
    // Destroy takes effect at the end of the next step: a still updates once and the reference
    // holds until then. Only a reports a disable, since b and c are already inactive.
    EXPECT_TRUE(tracer);
    world->Step(0.001F);
    EXPECT_EQ(TakeTrace(), "a.update a.late a.disable a.destroy b.destroy c.destroy ");
    EXPECT_FALSE(tracer);
}

TEST_F(Scene, AnExceptionEndsOnlyItsHookButAFatalErrorEndsTheFrame) {
    int laterCalls = 0;
    SceneObject::Create("Hall").AddChild("Lamp").Add<EachFrame>([] { Ref<Tracer>()->SetEnabled(false); });
    SceneObject::Create("Next").Add<EachFrame>([&] { ++laterCalls; });
    Step();
    EXPECT_TRUE(TakeError("Hall/Lamp: used an empty reference to Tracer"));
    // The lamp's exception ended its own hook, and the object after it was still updated in that
    // frame.
    EXPECT_EQ(laterCalls, 1);

    SceneObject::Create("Disk").Add<EachFrame>([] { throw FatalError("full"); });
    EXPECT_THROW(Step(), FatalError);
    // The lamp fails again in this frame before the fatal error leaves Step, so its message is
    // logged a second time.
    EXPECT_TRUE(TakeError("Hall/Lamp"));
}

TEST_F(Scene, AHookMayDestroyItsOwnObjectAtOnce) {
    SceneObject& object = SceneObject::Create("a");
    object.Add<EachFrame>([&] {
        // The lambda goes on using its captures and the object's name after this call, so neither
        // may be freed before the hook returns.
        object.DestroyNow();
        trace += object.Name() + ".returns ";
    });
    object.Add<Tracer>();
    Step(2);
    EXPECT_EQ(trace, "a.create a.enable a.start a.disable a.destroy a.returns ");
}

TEST_F(Scene, ACopyIsAFreshBuildAndInspectionRunsNoHook) {
    const Template cell("cell", [](SceneObject& root) { root.SetTag("fresh").Add<Tracer>(); });
    // Inspect shows the built tree with its components, but the tree is neither found by a scene
    // search nor given a create hook.
    EXPECT_TRUE(cell.Inspect().GetInChildren<Tracer>());
    EXPECT_FALSE(FindFirst<Tracer>(Search::IncludeInactive));
    EXPECT_EQ(trace, "");

    SceneObject& first = Instantiate(cell, SceneObject::Create("list")).SetTag("used");
    const SceneObject& second = Copy(first, first.Parent());
    // The copy is built again from the template, so the tag changed on the first instance is not
    // carried over. The plain "list" object comes from no template and cannot be copied.
    EXPECT_EQ(second.Tag(), "fresh");
    EXPECT_EQ(second.SiblingIndex(), 1);
    EXPECT_THROW(Copy(*first.Parent()), std::logic_error);
}

TEST_F(Scene, ChildrenFollowTheirParentAndKeepTheirPlaceWhenHandedOver) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    parent.SetPosition({10, 0, 0}).SetRotation(Yaw(90)).SetLocalScale(2);
    // The offset (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves to (12, 0, 0).
    EXPECT_LT(Distance(child.Position(), Vec3(12, 0, 0)), 1e-4F);

    child.SetParent(nullptr);
    // Without a parent, local and world values are the same, so the child must take over its world
    // place, rotation and scale.
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-4F);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-4F);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    // A parent below the child itself would close a loop.
    EXPECT_THROW(child.SetParent(child.AddChild("grandchild")), std::logic_error);
}

TEST_F(Scene, AHeldLoadWaitsAndThenReplacesAllButTheSurvivors) {
    for (const char* name : {"old", "dropped", "new"}) Scenes::Register(TracedScene(name));
    Time::SetScale(0);
    Scenes::Load("old");
    Step();
    const Ref<SceneObject> survivor = SceneObject::Create("survivor");
    survivor->KeepAcrossScenes();

    const SceneLoad replaced = Scenes::LoadHeld("dropped");
    const SceneLoad held = Scenes::LoadHeld("new");
    // The later held load has taken this one's place, so activating it changes nothing.
    replaced.Activate();
    Step(30);
    // A held load stops at 0.9 until it is activated, however many frames pass.
    EXPECT_EQ(held.Progress(), 0.9F);
    EXPECT_EQ(Scenes::ActiveName(), "old");

    trace.clear();
    held.Activate();
    Step();
    // The trace has no fixed update because the time scale is 0, yet the load itself still
    // completes.
    EXPECT_EQ(trace, "old.disable old.destroy new.create new.enable new.start new.update new.late ");
    EXPECT_TRUE(held.IsDone());
    EXPECT_TRUE(survivor);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Scene, APoolReusesRefusesADoubleReturnAndDiscardsTheSurplus) {
    ObjectPool<SceneObject> pool({.make = []() -> SceneObject& { return SceneObject::Create("bullet"); },
                                  .onDiscard = [](SceneObject& object) { object.DestroyNow(); },
                                  .maxSize = 1});
    const Ref<SceneObject> kept = pool.Get();
    const Ref<SceneObject> surplus = pool.Get();
    pool.Release(*kept);
    EXPECT_THROW(pool.Release(*kept), std::logic_error);
    pool.Release(*surplus);
    // The pool has room for one and already holds `kept`, so the second return goes to onDiscard,
    // which destroys it.
    EXPECT_FALSE(surplus);
    EXPECT_EQ(&pool.Get(), kept.Get());

    pool.Release(*kept);
    // An object may die while it lies in the pool; Get must pass over it and hand out a live one.
    kept->DestroyNow();
    EXPECT_TRUE(pool.Get().IsAlive());
}

}  // namespace
