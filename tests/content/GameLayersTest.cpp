/*
 * Puts one ball on each layer concerned, lets physics run briefly and compares what each trigger
 * touched. The layers' collision rules alone decide the outcome.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/TriggerHandler.h"
#include "support/GameDataTest.h"

namespace {

using testing::UnorderedElementsAre;

struct ContactLog : Component, TriggerHandler {
    void OnTriggerEntered(Collider& other) override { names.push_back(other.Object().Name()); }

    std::vector<std::string> names;
};

// No position is given, so the balls all overlap. Each is named after its layer, which makes the
// logged names readable as layers.
Collider& BallOn(const char* layer) {
    SceneObject& ball = SceneObject::Create(layer);
    ball.SetLayer(Layers::Get(layer));
    return ball.Add<SphereCollider>(1.0F);
}

ContactLog& TriggerOn(const char* layer) {
    return BallOn(layer).SetTrigger(true).Object().Add<ContactLog>();
}

using GameLayersTest = GameDataTest;

TEST_F(GameLayersTest, BulletsSpareTheirOwnSideAndOnlyTheSquadOpensDoors) {
    for (const char* layer : {"Player", "Enemy", "Obstacle", "Furniture", "Ground"}) BallOn(layer);
    const ContactLog& ours = TriggerOn("PlayerBullet");
    const ContactLog& theirs = TriggerOn("EnemyBullet");
    const ContactLog& doorway = TriggerOn("PlayerDetector");
    RunFor(0.1F);

    // The lists are exact: touching the other bullet or the doorway would fail too.
    EXPECT_THAT(ours.names, UnorderedElementsAre("Enemy", "Obstacle", "Furniture", "Ground"));
    EXPECT_THAT(theirs.names, UnorderedElementsAre("Player", "Obstacle", "Furniture", "Ground"));
    EXPECT_THAT(doorway.names, UnorderedElementsAre("Player"));
}

}  // namespace
