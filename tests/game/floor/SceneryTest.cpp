/*
 * Checks how props and door passages change the objects around them: furniture slides and breaks,
 * glass reacts to the layer of what enters it, a passage clears blocks, and a medkit revives a
 * soldier. The first three tests build their objects by hand in a bare scene and call the
 * component directly. The medkit test needs a deployed squad, so it runs on a whole raid and lets
 * time pass until the medkit has worked.
 */
#include "engine/physics/Colliders.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeManager.h"
#include "game/floor/Scenery.h"
#include "game/floor/Squad.h"
#include "game/floor/props/FurnitureEntity.h"
#include "game/floor/props/GlassEntity.h"
#include "game/floor/props/MedkitEntity.h"
#include "support/GameDataTest.h"
#include "support/RaidTest.h"

namespace {

using SceneryTest = GameDataTest;
using MedkitTest = RaidTest;

SceneObject& Block(std::string name, Vec3 position) {
    SceneObject& block = SceneObject::Create(std::move(name)).SetPosition(position);
    block.Add<BoxCollider>();
    return block;
}

TEST_F(SceneryTest, FurnitureSlidesAlongTheFloorAndBreaksOnTheFifthHit) {
    const Ref<FurnitureEntity> chair = SceneObject::Create("Chair").Add<FurnitureEntity>();
    // The downward part of the blow is dropped and the push is still a full 5 units: after the
    // third hit the chair stands at x = 15, y = 0.
    for (int hit = 1; hit < 5; ++hit) {
        chair->TakeDamage({1, -0.5F, 0}, 5);
        RunFor(1.1F);
        EXPECT_EQ(chair->Object().Position(), Vec3(5 * hit, 0, 0));
    }
    chair->TakeDamage(kRight, 5);
    Step();
    EXPECT_FALSE(chair);
}

TEST_F(SceneryTest, GlassBreaksForBulletsOnly) {
    for (const auto& [layer, survives] : {std::pair{"Player", true}, {"PlayerBullet", false}, {"EnemyBullet", false}}) {
        SceneObject& pane = SceneObject::Create("Pane");
        pane.Add<GlassEntity>().OnTriggerEntered(*Block("Visitor", {}).SetLayer(layer).Get<Collider>());
        EXPECT_EQ(pane.IsActive(), survives) << layer;
    }
}

TEST_F(SceneryTest, APassageClearsWallsAndFurnitureInItsOwnRotation) {
    // The blocks bracket the reach on both axes: z = 8 goes and z = 9 stays, x = 2 goes and x = 3
    // stays. The jamb at z = 7 is within reach, yet stays.
    const SceneObject& door = SceneObject::Create("Door").SetRotation(Yaw(90));
    const std::pair<Ref<SceneObject>, bool> survivors[] = {
        {Block("Wall_3", {0, 1, 8}), false},        {Block("Furniture_Desk", {2, 1, 0}), false},
        {Block("Jamb", {0, 1, 7}), true},           {Block("Wall_4", {0, 1, 9}), true},
        {Block("Furniture_Sofa", {3, 1, 0}), true},
    };
    Scenery::ClearPassage(door, door.Position());
    for (const auto& [block, survives] : survivors) EXPECT_EQ(block->IsActive(), survives) << block->Name();
}

TEST_F(MedkitTest, RevivesTheFirstOfItsSideAndNoOther) {
    StartRaid({});
    Deploy({CardIds::kSniper, CardIds::kMedic, CardIds::kShield});
    // An enemy entry joins the same list, so the medkit has to choose by faction. Two of three
    // soldiers die and one returns, hence two units.
    NodeManager::Instance().soldierInfos.push_back({.cardId = CardIds::kScout, .level = 1, .faction = Faction::Enemy});
    SceneObject::Create("Medkit").Add<MedkitEntity>().faction = Faction::Player;
    for (const int card : {CardIds::kSniper, CardIds::kMedic}) Kill(*Squad::OfCard(Squad::Units(), card).front());
    player.Wait(3);
    EXPECT_EQ(Squad::Units().size(), 2U);
    EXPECT_EQ(Squad::OfCard(Squad::Units(), CardIds::kSniper).size(), 1U);
}

}  // namespace
