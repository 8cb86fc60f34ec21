/*
 * Checks two overhead signs, a building's level and price and an entrance's letter, by calling
 * them directly and reading their text, activity and direction.
 */
#include "content/base/BuildingSigns.h"
#include "content/units/Signs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/overhead/UINodeEntrance.h"
#include "game/ui/overhead/UINodeMainBuilding.h"
#include "support/EngineTest.h"

namespace {

using SignsTest = EngineTest;

TEST_F(SignsTest, ABuildingsLevelShowsNeitherAtZeroNorUnderAPrice) {
    UINodeMainBuilding& sign = AddBuildingSigns(SceneObject::Create("Level"), SceneObject::Create("Price"));
    sign.ShowPrice(40);
    // The text is updated even while the price keeps the level hidden.
    sign.ShowLevel(3);
    EXPECT_EQ(sign.m_txtLevel->GetText(), "Lv.3");
    EXPECT_FALSE(sign.m_goLevel->IsActive());
    sign.HidePrice();
    // The level is passed again after the price has gone, and this time it may appear.
    sign.ShowLevel(3);
    EXPECT_TRUE(sign.m_goLevel->IsActive());
    sign.ShowLevel(0);
    EXPECT_FALSE(sign.m_goLevel->IsActive());
}

TEST_F(SignsTest, AnEntranceTurnsToItsSideAndKeepsItsPlateFlat) {
    UINodeEntrance& sign = AddEntranceSign(SceneObject::Create("Stair"), 1);
    for (const auto& [index, letter, isFront] : {std::tuple(2, "C", false), std::tuple(7, "A", true)}) {
        sign.Show(index, isFront);
        EXPECT_EQ(sign.m_txtEntrance->GetText(), letter);
        EXPECT_NEAR(sign.Object().Forward().z, isFront ? 1 : -1, 0.001F);
        // The plate faces straight down on either side, although the sign itself turns between +z
        // and -z.
        EXPECT_NEAR(sign.m_imgEntrance->Object().Forward().y, -1, 0.001F);
    }
}

}  // namespace
