#include "engine/render/MeshBatcher.h"

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace {

std::size_t CameraTriangles(const MeshBatcher& batcher) {
    return batcher.Indices().size() / 3;
}

std::size_t ShadowTriangles(const MeshBatcher& batcher) {
    return batcher.Casters().Moving().indexCount / 3;
}

// The camera looks along +z from the origin. Near or far, the shadow comes from the coarsest version, since every
// triangle costs as much in the shadow map as in the picture.
TEST(MeshBatcher, ANearMeshIsDrawnFineAndAFarOneDistantAndBothCastTheCoarsestShadow) {
    const MeshPtr ball = BuildMesh([](MeshBuilder& m) {
        m.Sides(48).Sphere({}, 1);
        // Small lenses, to which the shadow map gives fewer sides than the distant version does.
        m.Around(20, [&] { m.Sides(12).Cylinder({0.8F, 0.8F, 0}, 0.1F, 0.4F); });
    });
    ASSERT_TRUE(ball->distant && ball->shadow);
    const std::size_t fine = ball->indices.size() / 3;
    const std::size_t distant = ball->distant->indices.size() / 3;
    const std::size_t shadow = ball->shadow->indices.size() / 3;
    ASSERT_LT(2 * distant, fine);
    ASSERT_LT(shadow * 3 / 2, distant);
    // About half of a closed mesh faces the sun; this lies between half of either version.
    const std::size_t between = (shadow + distant) / 4;

    const auto drawAt = [&](float distance) {
        RenderQueue queue;
        queue.Reset({}, {540, 960});
        queue.Add({.mesh = ball.get(),
                   .localToWorld = Compose({0, 0, distance}, {1, 0, 0, 0}, Vec3(1)),
                   .castShadows = true});
        MeshBatcher batcher;
        batcher.Build(queue, {});
        return batcher;
    };
    const MeshBatcher near = drawAt(5);
    EXPECT_GT(CameraTriangles(near), distant);
    EXPECT_GT(ShadowTriangles(near), 0U);
    EXPECT_LT(ShadowTriangles(near), between);

    const MeshBatcher far = drawAt(100);
    EXPECT_GT(CameraTriangles(far), 0U);
    EXPECT_LE(CameraTriangles(far), distant);
    EXPECT_GT(ShadowTriangles(far), 0U);
    EXPECT_LT(ShadowTriangles(far), between);
}

// The map is wiped only where something moved: a figure's parts make one area, and figures apart keep theirs.
TEST(MeshBatcher, CastersThatStandApartAreWipedApart) {
    const MeshPtr part = BuildMesh([](MeshBuilder& m) { m.Box({}, Vec3(1)); });
    RenderQueue queue;
    queue.Reset({}, {540, 960});
    for (const Vec3& at : {Vec3(-8, 0, 30), Vec3(-8, 0.8F, 30), Vec3(8, 0, 30)}) {
        queue.Add({.mesh = part.get(), .localToWorld = Compose(at, {1, 0, 0, 0}, Vec3(1)), .castShadows = true});
    }
    MeshBatcher batcher;
    batcher.Build(queue, {});

    const std::span<const Rect> areas = batcher.CastersAreas();
    ASSERT_EQ(areas.size(), 2U);
    EXPECT_FALSE(areas[0].Touches(areas[1]));
}

// The bounds of this ball are some 3.2 units across; the camera sees 2 units of height at a depth of 1.
TEST(MeshBatcher, AMeshIsDrawnFromTheVersionThatItsSizeInPixelsCallsFor) {
    const MeshPtr ball = BuildMesh([](MeshBuilder& m) {
        m.Sides(48).Sphere({}, 1);
        m.Around(20, [&] { m.Sides(12).Cylinder({0.8F, 0.8F, 0}, 0.1F, 0.4F); });
    });
    ASSERT_TRUE(ball->distant && ball->tiny);
    const struct {
        float pictureHeight;
        float distance;
        const Mesh* version;
    } cases[] = {
        {960, 5, ball.get()},             // 300 pixels
        {960, 20, ball->distant.get()},   // 77
        {960, 60, ball->tiny.get()},      // 26
        {1920, 20, ball.get()},           // 154
        {1920, 40, ball->distant.get()},  // 77
        {1920, 120, ball->tiny.get()},    // 26
    };
    for (const auto& shot : cases) {
        RenderQueue queue;
        queue.Reset({}, {shot.pictureHeight * 9 / 16, shot.pictureHeight});
        queue.Add({.mesh = ball.get(), .localToWorld = Compose({0, 0, shot.distance}, {1, 0, 0, 0}, Vec3(1))});
        MeshBatcher batcher;
        batcher.Build(queue, {});
        EXPECT_EQ(batcher.Vertices().size(), shot.version->vertices.size())
            << shot.distance << " away on a picture " << shot.pictureHeight << " high";
    }
}

// A heal or a hit only colours a body: it stays as solid and as shaded as it was, so nothing shows through it.
TEST(MeshBatcher, AFlashMovesABodysColourTowardsItsOwnAndKeepsItOpaqueAndLit) {
    const MeshPtr box = BuildMesh([](MeshBuilder& m) { m.Paint({1, 0, 0}).Box({}, Vec3(1)); });
    const Color green{0, 1, 0, 0.6F};
    RenderQueue queue;
    queue.Reset({}, {540, 960});
    queue.Add({.mesh = box.get(), .localToWorld = Compose({0, 0, 5}, {1, 0, 0, 0}, Vec3(1)), .flash = green});
    MeshBatcher batcher;
    batcher.Build(queue, {});

    ASSERT_FALSE(batcher.Vertices().empty());
    for (const MeshBatcher::Vertex& vertex : batcher.Vertices()) {
        EXPECT_EQ(vertex.color, Pixel::From({0.4F, 0.6F, 0, 1}));
        EXPECT_EQ(vertex.normalAndLit[3], 127) << "a flash that drops the light draws a flat cut-out";
    }
}

}  // namespace
