/*
 * Checks when a card's energy sets it off and when it takes any. A component that counts
 * activations stands in for a real card's behaviour, so the numbers show the card's own rules.
 */
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/flow/GameManager.h"
#include "support/BoardTest.h"

namespace {

class CountingNode : public Component, public INode {
public:
    int activations = 0;

    void Init(NodeEntity& /*building*/) override {}
    void ActiveBuilding() override { ++activations; }
};

using CardEnergyTest = BoardTest;

TEST_F(CardEnergyTest, FullEnergyActivatesACardAsOftenAsItsKindAllows) {
    StartMatch();
    const Template counting("Counting", [](SceneObject& root) {
        root.Add<NodeEntity>().soldierNode = root.AddChild("Model");
        root.Add<CountingNode>();
    });
    const auto charged = [&](int cardId) {
        NodeEntity& card = *Instantiate(counting).Get<NodeEntity>();
        card.InitBuilding(cardId, Faction::Player, 1);
        card.TriggerBuilding(true, 150);
        return std::pair(card.Get<CountingNode>()->activations, card.Energy());
    };
    // Before the battle starts a card keeps its energy and does nothing.
    EXPECT_EQ(charged(CardIds::kShield), std::pair(0, 150));
    Match().StartBattle();
    // Two activations at 50 each leave 50 of the 150. The jump card goes off once and keeps all
    // its energy.
    EXPECT_EQ(charged(CardIds::kShield), std::pair(2, 50));
    EXPECT_EQ(charged(CardIds::kJump), std::pair(1, 150));
}

TEST_F(CardEnergyTest, ACardThatCoolsDownTakesNoEnergy) {
    StartMatch();
    NodeEntity& card = Place(0, Board().barrackTemplate, CardIds::kShield);
    card.cd = 1;
    card.StartRoutine(card.CoolDownRoutine());
    // The cooldown lasts 1 second: at 0.9 the energy is refused, and at 1.1 the same amount is
    // taken.
    for (const auto& [seconds, energy] : {std::pair{0.9F, 0}, {0.2F, 30}}) {
        RunFor(seconds);
        card.AddEnergy(30, false);
        EXPECT_EQ(card.Energy(), energy);
    }
}

}  // namespace
