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

// A mesh's shadow, and its picture when it looks small, come from the coarse versions: they must keep the shape.
TEST(MeshBuilder, TheCoarseVersionsHaveFewerSidesWhereThatKeepsTheShape) {
    enum Coarser { Neither, InShadow, Both };
    const struct {
        const char* name;
        MeshRecipe recipe;
        Coarser coarser;
        float volumeKept;  ///< At least this share of the fine volume, which also shows them closed and facing out.
    } cases[] = {
        {"large ball", [](auto& m) { m.Sides(32).Sphere({}, 2); }, Both, 0.9F},
        {"ball grown by its group",
         [](auto& m) { m.Group(Placement().Scaled(4, 4, 4), [&] { m.Sides(16).Sphere({}, 1); }); }, Both, 0.9F},
        {"tiny ball", [](auto& m) { m.Sides(8).Sphere({}, 0.2F); }, Both, 0.4F},
        {"thin limb",
         [](auto& m) {
             m.Sides(6).Limb({0, 0, 0}, {0, 1, 0}, 0.2F);
         },
         InShadow, 0.7F},
        {"ring", [](auto& m) { m.Torus({}, 2, 0.5F); }, Both, 0.7F},
        {"octagonal stool", [](auto& m) { m.Sides(8).Cylinder({}, 1, 0.5F); }, InShadow, 0.8F},
        {"small lens", [](auto& m) { m.Sides(10).Cylinder({}, 0.1F, 0.05F); }, Both, 0.6F},
        {"narrow bevel",
         [](auto& m) {
             m.Box({}, {1, 1, 1}, 0.05F);
         },
         InShadow, 1},
        {"box",
         [](auto& m) {
             m.Box({}, {1, 2, 3});
         },
         Neither, 1},
        {"wide bevel",
         [](auto& m) {
             m.Box({}, {2, 2, 2}, 0.5F);
         },
         Neither, 1},
        {"ball with few sides already", [](auto& m) { m.Sides(4).Sphere({}, 0.5F); }, Neither, 1},
        {"flat mark", [](auto& m) { m.Sides(10).Disc({}, 0.2F); }, Neither, 1},
    };
    for (const auto& shape : cases) {
        const MeshPtr mesh = BuildMesh(shape.recipe);
        ASSERT_EQ(mesh->distant != nullptr, shape.coarser == Both) << shape.name;
        ASSERT_EQ(mesh->shadow != nullptr, shape.coarser != Neither) << shape.name;
        for (const Mesh* coarse : {&mesh->ForDistance(), &mesh->ForShadow()}) {
            EXPECT_GE(Volume(*coarse), Volume(*mesh) * shape.volumeKept - 1e-5F) << shape.name;
            EXPECT_LE(Volume(*coarse), Volume(*mesh) * 1.05F + 1e-5F) << shape.name;
        }
        EXPECT_LE(mesh->ForShadow().indices.size(), mesh->ForDistance().indices.size()) << shape.name;
    }
}

/// How far the faces of a ball of this radius about the origin come inside it, at most: how far its outline strays
/// where such a face is seen edge on.
float InsetFrom(const Mesh& mesh, float radius) {
    float nearest = radius;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const bool isOnBall = std::max({Length(a), Length(b), Length(c)}) < radius * 1.01F;
        if (isOnBall) nearest = std::min(nearest, Dot(a, glm::normalize(Cross(b - a, c - a))));
    }
    return radius - nearest;
}

// A mesh is drawn tiny only while its diagonal spans at most `Mesh::kTinyPixels`, which fixes the most pixels that a
// unit covers; a wide mesh leaves a ball of the same size fewer pixels, and so fewer sides. Each chord strays at most a
// pixel and a half from its arc, round the ball and from pole to pole, so a face comes at most twice that inside.
TEST(MeshBuilder, ATinyBallStaysWithinAFewPixelsOfItsOutline) {
    const struct {
        const char* name;
        float span;  ///< Of the whole mesh, which a wide slab sets.
        std::size_t mostTriangles;
    } cases[] = {
        {"ball alone", 2 * std::sqrt(3.0F), 200},
        {"ball beside a long slab", 40, 8},
    };
    for (const auto& shot : cases) {
        const MeshPtr mesh = BuildMesh([&](MeshBuilder& m) {
            m.Sides(32).Sphere({}, 1);
            if (shot.span > 10) m.Box({0, -1, 0}, {shot.span, 0.01F, 0.01F});
        });
        ASSERT_TRUE(mesh->tiny) << shot.name;
        const float pixelsPerUnit = Mesh::kTinyPixels / glm::length(mesh->bounds.Size());
        const Mesh& tiny = *mesh->tiny;
        EXPECT_LE(InsetFrom(tiny, 1) * pixelsPerUnit, 3) << shot.name;
        EXPECT_LT(tiny.indices.size(), mesh->ForDistance().indices.size()) << shot.name;
        EXPECT_LE(tiny.indices.size() / 3, shot.mostTriangles + (shot.span > 10 ? 12 : 0)) << shot.name;
        EXPECT_GE(Volume(tiny), Volume(*mesh) * 0.3F) << shot.name;
    }
}

TEST(MeshBuilder, ATinyBoxKeepsOnlyTheBevelsAPixelWide) {
    const auto bevelsKept = [](float slab) {
        const MeshPtr mesh = BuildMesh([&](MeshBuilder& m) {
            m.Box({}, {1, 1, 1}, 0.05F);
            m.Box({0, -1, 0}, {slab, 0.01F, 0.01F});
        });
        return mesh->ForPixels(Mesh::kTinyPixels).indices.size() / 3 > 2 * 12;
    };
    EXPECT_TRUE(bevelsKept(1)) << "some 1.8 pixels wide";
    EXPECT_FALSE(bevelsKept(10)) << "some 0.3 pixels wide";
}

TEST(MeshBuilder, ACachedMeshIsBuiltOnce) {
    const MeshPtr first = CachedMesh("Test/Once", [](MeshBuilder& m) { m.Sphere({}, 1); });
    EXPECT_EQ(CachedMesh("Test/Once", [](MeshBuilder&) { ADD_FAILURE(); }), first);
}

}  // namespace
