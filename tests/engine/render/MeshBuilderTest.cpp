#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace {

MeshPtr Make(const MeshRecipe& recipe) {
    MeshBuilder builder;
    recipe(builder.Sides(64));
    return builder.Build();
}

/// Right only for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh) {
    const Vec3 anywhere(3, -7, 5);
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position - anywhere; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
    const struct {
        const char* name;
        MeshRecipe recipe;
        float volume;
    } cases[] = {
        {"box",
         [](auto& m) {
             m.Box(At(1, 2, 3).Turned(10, 20, 30), {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& m) {
             m.Box({}, {2, 2, 2}, 0.5F);
         },
         1 + 3 + 1.5F + 1.0F / 6},
        {"pyramid",
         [](auto& m) {
             m.Taper({}, {2, 3, 2}, {0, 0});
         },
         4},
        {"wedge",
         [](auto& m) {
             m.Wedge({}, {1, 2, 3});
         },
         3},
        {"notched outline",
         [](auto& m) {
             m.Extrude({}, {{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}, 2);
         },
         6},
        {"cylinder", [](auto& m) { m.Cylinder({}, 1, 2); }, 2 * kPi},
        {"cone", [](auto& m) { m.Cone({}, 1, 3); }, kPi},
        {"faceted sphere", [](auto& m) { m.Faceted().Sphere({}, 1); }, 4 * kPi / 3},
        {"dome", [](auto& m) { m.Dome({}, 1); }, 2 * kPi / 3},
        {"downward limb",
         [](auto& m) {
             m.Limb({0, 2, 0}, {0, 0, 0}, 1);
         },
         10 * kPi / 3},
        {"torus", [](auto& m) { m.Torus({}, 2, 1); }, 4 * kPi * 2.598F},
        {"mirrored pair", [](auto& m) { m.MirrorX([&] {
                                            m.Box({2, 0, 0}, {1, 1, 1});
                                        }); }, 2},
    };
    for (const auto& shape : cases)
        EXPECT_NEAR(Volume(*Make(shape.recipe)), shape.volume, shape.volume * 0.01F) << shape.name;
}

TEST(MeshBuilder, AWedgeRisesTowardsItsFront) {
    const MeshPtr wedge = Make([](auto& m) { m.Wedge({}, {1, 2, 4}); });
    for (const MeshVertex& vertex : wedge->vertices) {
        EXPECT_LE(vertex.position.y, vertex.position.z / 2 + 1e-4F);
    }
}

TEST(MeshBuilder, AGroupPlacesItsPartAndKeepsItsBrushToItself) {
    const MeshPtr mesh = Make([](MeshBuilder& m) {
        m.Group(At(10, 0, 0).Turned(0, 90, 0), [&] { m.Dye().Box({0, 0, 5}, {2, 2, 2}); }).Box({}, {2, 2, 2});
    });
    EXPECT_NEAR(mesh->bounds.min.x, -1, 1e-4F);
    EXPECT_NEAR(mesh->bounds.max.x, 16, 1e-4F);
    EXPECT_EQ(mesh->vertices.front().finish, Finish::Dyed);
    EXPECT_EQ(mesh->vertices.back().finish, Finish::Plain);
}

TEST(MeshBuilder, ACachedMeshIsBuiltOnce) {
    const MeshPtr first = CachedMesh("Test/Once", [](MeshBuilder& m) { m.Sphere({}, 1); });
    EXPECT_EQ(CachedMesh("Test/Once", [](MeshBuilder&) { ADD_FAILURE(); }), first);
}

}  // namespace
