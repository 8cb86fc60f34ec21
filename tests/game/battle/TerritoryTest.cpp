/*
 * Checks the map of claimed ground in three parts: who owns a place, how the ground is tiled, and
 * how ownership is painted into a texture.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/battle/territory/TerritoryManager.h"
#include "game/battle/territory/TextureManager.h"
#include "support/EngineTest.h"

namespace {

using Territory = EngineTest;

TEST_F(Territory, ClaimsAreDiscsCutAtTheEdgeAndTheLaterOneWins) {
    auto& map = TerritoryManager::Instance();
    EXPECT_EQ(map.CellCount(), Vec2i(500, 750));
    map.SetTerritoryByPosition({-49, 0, 0}, 5, TerritoryManager::kPlayer);
    map.SetTerritory({-44, 0, 0}, Faction::None);

    // The first disc spans x from -54 to -44 but the map ends at -50. The place at (-45, 4) is 5.7
    // from its centre, so a square claim would fail there; (-45, 0) lies in both discs and shows
    // the later claim.
    const std::pair<Vec3, int> owners[] = {{{-49.9F, 7, 0}, 1}, {{-50.1F, 0, 0}, 0}, {{-49, 0, 4.7F}, 1},
                                           {{-45, 0, 4}, 0},    {{-45, 0, 0}, -1},   {{50, 0, 0}, 0}};
    for (const auto& [place, owner] : owners) EXPECT_EQ(map.GetOwnerByWorldPosition(place), owner) << place.x;
}

TEST_F(Territory, TilesCoverTheWholeMapOnce) {
    auto& map = TerritoryManager::Instance();
    map.mapSize = {5, 0, 4};
    map.quadTemplate = {"Quad", [](SceneObject& root) { root.Add<MeshRenderer>(); }};
    map.SpawnQuads();
    map.SpawnQuads();
    Step();
    EXPECT_EQ(map.Object().ChildCount(), 6);
    // Tiles of 2 laid from the corner (-2.5, -2) put column 2, row 1 at (2.5, 1).
    EXPECT_EQ(map.Object().Find("Quad_2_1")->Position(), Vec3(2.5F, 0, 1));
}

TEST_F(Territory, ThePictureIsMirroredAndUploadedOnceAFrame) {
    auto& painter = SceneObject::Create("Map").Add<TextureManager>();
    painter.meshRenderer = painter.Object().Add<MeshRenderer>();
    painter.InitTexture(4, 3);
    const Texture& texture = *painter.TerritoryTexture();
    const int uploads = texture.Revision();
    for (const int x : {0, 4}) {
        painter.SetTerritoryPixel(x, 0, TerritoryManager::kEnemy);
        painter.ApplyTexture();
    }
    Step(2);
    // Pixel (0, 0) of a picture of 4 by 3 lands at (3, 2). Column 4 is already outside and must
    // not spoil anything.
    EXPECT_EQ(texture.GetPixel(3, 2).r, 1);
    EXPECT_EQ(texture.Revision(), uploads + 1);
}

}  // namespace
