/*
 * Moves triggers through walls and over each other and records the names of what they enter. The
 * probe changes its position in the fixed update, and the physics step then reports contacts to
 * it, including those on the way between two positions. Each name goes into a list before the
 * test's own callback runs, so a callback that throws or switches the object off still leaves its
 * contact recorded. The tests set up the scene, let a little time pass and compare the lists.
 */
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerHandler.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Flies at its velocity and notes what it meets.
class Probe : public Component, public TriggerHandler {
public:
    Vec3 velocity;
    std::function<void(Collider&)> onContact;
    std::vector<std::string> met;

    void OnTriggerEntered(Collider& other) override {
        met.push_back(other.Object().Name());
        if (onContact) onContact(other);
    }

private:
    // The position jumps by a whole step's travel, which at high speed is far more than a wall's
    // thickness. Contacts in between can only come from a sweep along the path.
    void OnFixedUpdate() override { Object().SetPosition(Object().Position() + velocity * Time::Delta()); }
};

Probe& Trigger(std::string name, Vec3 position, Vec3 velocity = {}) {
    SceneObject& object = SceneObject::Create(std::move(name)).SetPosition(position);
    object.Add<SphereCollider>(0.2F).SetTrigger(true);
    auto& probe = object.Add<Probe>();
    probe.velocity = velocity;
    return probe;
}

// Only 0.05 thick along x, but 40 high and wide.
Collider& Wall(std::string name, float x) {
    return SceneObject::Create(std::move(name)).SetPosition({x, 0, 0}).Add<BoxCollider>(Vec3(0.05F, 40, 40));
}

class TriggerTest : public EngineTest {
protected:
    void Settle() { RunFor(0.1F); }
};

TEST_F(TriggerTest, AFastProjectileNeverPassesThroughAThinWall) {
    Wall("wall", 10);
    Probe& bullet = Trigger("bullet", {});
    bullet.onContact = [&](Collider&) { bullet.Object().SetActive(false); };
    for (int shot = 1; shot <= 500; ++shot) {
        // The aim is at most 45 degrees off the x axis to the side and 45 up or down. From 10 away
        // the bullet strays by no more than about 14, within the wall's reach of 20, so each shot
        // must hit.
        const Vec3 aim = Euler(Random::Range(-45.0F, 45.0F), Random::Range(45.0F, 135.0F), 0) * kForward;
        bullet.velocity = aim * Random::Range(50.0F, 3000.0F);
        // From 9.9, with its radius of 0.2, the bullet already overlaps the wall, so this also
        // covers starting in contact.
        bullet.Object().SetActive(true).SetPosition({Random::Range(0.0F, 9.9F), 0, 0});
        // The list is never cleared, and the callback switches the bullet off at its first
        // contact, so it grows by exactly one for each shot.
        ASSERT_TRUE(RunUntil([&] { return std::ssize(bullet.met) == shot; }, 1)) << "shot " << shot;
    }
}

TEST_F(TriggerTest, ASweepMeetsTheNearestFirstAndEndsWithItsObject) {
    // The walls are made out of order, so the expected order can only come from the distance. The
    // bullet is switched off at "far" and must not meet "behind".
    Wall("far", 9);
    Wall("behind", 12);
    Wall("near", 3);
    Probe& glass = Trigger("glass", {6, 0, 0});
    Probe& bullet = Trigger("bullet", {}, {1000, 0, 0});
    bullet.onContact = [&](Collider& other) { bullet.Object().SetActive(other.Object().Name() != "far"); };
    Settle();
    EXPECT_THAT(bullet.met, ElementsAre("near", "glass", "far"));
    EXPECT_THAT(glass.met, ElementsAre("bullet"));
}

TEST_F(TriggerTest, AReusedProjectileEntersAgainButIsNotSweptFromItsLastFlight) {
    Wall("between", 5);
    Wall("target", 10);
    Probe& bullet = Trigger("bullet", {10, 0, 0});
    Settle();
    // Off and on again in the same place counts as a new entry, which is the second "target".
    bullet.Object().SetActive(false).SetActive(true);
    Settle();
    // This time it is placed back at 0 as soon as it is switched on. A sweep from its last place
    // at 10 would cross "between" at 5.
    bullet.Object().SetActive(false).SetActive(true).SetPosition({});
    Settle();
    EXPECT_THAT(bullet.met, ElementsAre("target", "target"));
}

TEST_F(TriggerTest, AChildTriggerSwitchedOnOverABodyTellsItsParentOncePerEntry) {
    SceneObject& unit = Wall("unit", 0).Object();
    auto& door = SceneObject::Create("door").Add<Probe>();
    SceneObject& trigger = door.Object().AddChild("trigger").SetActive(false);
    trigger.Add<BoxCollider>(Vec3(4)).SetTrigger(true);
    // The jamb is a solid child of the door. A foreign trigger that touches it must not be
    // reported to the door.
    door.Object().AddChild("jamb", {50, 0, 0}).Add<BoxCollider>();
    Trigger("shot at the jamb", {50, 0, 0});
    Settle();
    EXPECT_THAT(door.met, IsEmpty());

    trigger.SetActive(true);
    EXPECT_THAT(door.met, IsEmpty()) << "contacts wait for the physics step";
    // The trigger reaches 2 to either side, so 0 and 1 are both inside and make one entry. Moving
    // to 10 leaves it, and coming back to 1 is the second.
    for (const float x : {0.0F, 1.0F, 10.0F, 1.0F}) {
        unit.SetPosition({x, 0, 0});
        Settle();
    }
    EXPECT_THAT(door.met, ElementsAre("unit", "unit"));
}

TEST_F(TriggerTest, EitherLayerCanRuleAContactOut) {
    const int shots = Layers::Define("Shots");
    const int friends = Layers::Define("Friends");
    const int ghosts = Layers::Define("Ghosts");
    Physics::LimitContacts(shots, ~LayerMask::Of({friends}));
    // An empty mask lets ghosts touch nothing. The shots' own mask still allows ghosts, so here it
    // is the wall's layer that rules the contact out.
    Physics::LimitContacts(ghosts, {});
    Wall("friend", 2).Object().SetLayer(friends);
    Wall("ghost", 4).Object().SetLayer(ghosts);
    Wall("foe", 6);
    Probe& bullet = Trigger("bullet", {}, {200, 0, 0});
    bullet.Object().SetLayer(shots);
    Settle();
    EXPECT_THAT(bullet.met, ElementsAre("foe"));

    SceneObject& turncoat = Wall("turncoat", -5).Object().SetLayer(friends);
    Probe& mine = Trigger("mine", {-5, 0, 0});
    mine.Object().SetLayer(shots);
    Settle();
    // The wall has not moved: its change of layer alone must turn the existing overlap into an
    // entry.
    turncoat.SetLayer(Layers::kDefault);
    Settle();
    EXPECT_THAT(mine.met, ElementsAre("turncoat"));
}

TEST_F(TriggerTest, AHandlerMayDestroyOrThrowWithoutHarmingOtherContacts) {
    Wall("first", 2);
    SceneObject& destroyed = Wall("destroyed", 4).Object();
    Collider& disabled = Wall("disabled", 5);
    Wall("last", 6);
    Probe& bullet = Trigger("bullet", {}, {1000, 0, 0});
    bullet.onContact = [&](Collider& other) {
        // The contact with "last" also comes through here and must neither destroy nor throw
        // again.
        if (other.Object().Name() != "first") return;
        // Both walls lie ahead on the path of the same flight. They must not be reported once they
        // are destroyed or disabled, while "last" must be, in spite of the exception.
        destroyed.DestroyNow();
        disabled.SetEnabled(false);
        throw std::runtime_error("handler failed");
    };
    Settle();
    EXPECT_TRUE(TakeError("handler failed"));
    EXPECT_THAT(bullet.met, ElementsAre("first", "last"));
}

}  // namespace
