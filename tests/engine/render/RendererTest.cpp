/*
 * Renders small scenes offscreen on a 120 by 160 screen and judges them by the colour of single
 * pixels and by the number of draw calls. The fixture supplies a camera looking at the origin from
 * above, and helpers that put meshes into the scene and read back the pixel where a world point
 * appears. Each such read captures a new frame, so a change made between two reads shows in the
 * second, and `DrawCalls` tells of the frame rendered last. Overlay callbacks hold references to
 * locals, which lets a test change what they draw from one capture to the next.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/GuiComponent.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Input.h"
#include "support/EngineTest.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares red, green and blue as a distance and ignores alpha. The tolerance of 0.04 is about ten
// steps of 255, which leaves room for rounding and blending.
MATCHER_P(Shows, color, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.04F;
}

/// A black scene, seen from above at an angle.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        OffscreenContext::MakeCurrent();
        Screen::SetSize({120, 160});
        camera.Object().SetPosition({-10, 40, -20}).LookAt({});
        camera.background = kBlack;
    }
    // The screen size is shared by the whole process, so it is put back for the tests that run
    // after this one.
    ~RendererTest() override { Screen::SetSize(Screen::kDefaultSize); }

    // The recipe goes straight through a builder into a new object at the origin. A recipe may
    // therefore hold world positions, and a later `SetPosition` shifts the whole shape by that
    // much.
    static MeshRenderer& Show(const MeshRecipe& recipe, MaterialPtr material = Material::Unlit()) {
        MeshBuilder builder;
        recipe(builder);
        return AddMesh(SceneObject::Create("Model"), builder.Build(), std::move(material));
    }
    static MeshRenderer& ShowGround(MaterialPtr material = Material::Unlit()) {
        return Show([](MeshBuilder& m) { m.Plane({}, {20, 20}); }, std::move(material));
    }

    // Screen points count upwards from the bottom while bitmap rows count down from the top: on a
    // height of 160, y = 10 reads row 149. The point must lie on the screen.
    Color PixelAt(Vec2 screenPoint) {
        return renderer.Capture()
            .At(FloorToInt(screenPoint.x), Screen::Height() - 1 - FloorToInt(screenPoint.y))
            .ToColor();
    }
    // Reads whatever is drawn at the point's place in the picture, which is something else if that
    // stands in front of it.
    Color Seen(Vec3 point) { return PixelAt(camera.WorldToScreenPoint(point)); }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Renderer& renderer = Service<Renderer>();
};

TEST_F(RendererTest, RaysScreenPointsAndThePictureAgree) {
    const Vec3 point(6, 2, 9);
    Show([&](MeshBuilder& m) { m.Paint(kRed).Sphere(point, 1); });
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    const Ray ray = camera.ScreenPointToRay(onScreen);

    EXPECT_THAT(PixelAt(onScreen), Shows(kRed));
    EXPECT_GT(camera.WorldToScreenPoint(point + kRight).x, onScreen.x);
    // Walking the ray by the distance from its origin to the point must end at the point itself,
    // which holds only if the ray's direction has unit length.
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3F);
    // This point is behind the camera: from (-10, 40, -20) it lies at (0, 10, -10), against the
    // view direction (10, -40, 20).
    EXPECT_LT(camera.WorldToViewportPoint({-10, 50, -30}).z, 0);
}

TEST_F(RendererTest, AnObjectOutOfViewStillCastsItsShadowIntoIt) {
    ShowGround(Material::Lit());
    const Vec3 towardsSun = -Normalized(camera.lighting.sunDirection);
    // The ball hangs on the line from the origin towards the sun, so its shadow falls on the
    // origin, while the point 8 units along z serves as the sunlit comparison.
    auto& cloud = Show([&](MeshBuilder& m) { m.Sphere(towardsSun * 60.0F, 3); });
    const float shaded = Seen({}).r;
    EXPECT_LT(shaded, Seen({0, 0, 8}).r - 0.2F);
    cloud.castShadows = false;
    EXPECT_GT(Seen({}).r, shaded + 0.2F);
}

TEST_F(RendererTest, AShadowFollowsItsCasterWhetherTheMapKeepsItOrDrawsItEachFrame) {
    MeshRenderer& floor = ShowGround(Material::Lit());
    floor.isFloor = true;
    floor.castShadows = false;
    const Vec3 towardsSun = -Normalized(camera.lighting.sunDirection);
    // The offset towards the sun is part of the mesh, so wherever the object is placed on the
    // ground, the middle of its shadow falls on that very position.
    SceneObject& cloud = Show([&](MeshBuilder& m) { m.Sphere(towardsSun * 20.0F, 3); }).Object();
    const Vec3 east(6, 0, 0);
    // Taken while the cloud still shades the origin, so `east` is in full sun here.
    const float sunlit = Seen(east).r;
    const auto isShaded = [&](Vec3 point) { return Seen(point).r < sunlit - 0.2F; };

    // Once it has stood still for a while, the kept map holds it, and a frame draws the ground alone.
    renderer.RenderAndWait();
    EXPECT_EQ(renderer.DrawCalls(), 2);
    for (int frame = 0; frame < 60; ++frame) renderer.RenderAndWait();
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_TRUE(isShaded({}));

    cloud.SetPosition(east);
    EXPECT_TRUE(isShaded(east));
    EXPECT_FALSE(isShaded({}));

    // Moving on in every frame, it is drawn anew and leaves no shadow behind.
    for (int step = 12; step >= 0; --step) {
        cloud.SetPosition({0.5F * static_cast<float>(step), 0, 0});
        renderer.RenderAndWait();
    }
    // A jump of 6 units after the small steps: the shadow must vanish from the origin, where the
    // last step left it, as well as from `east`, where the walk began.
    cloud.SetPosition({-6, 0, 0});
    EXPECT_TRUE(isShaded({-6, 0, 0}));
    EXPECT_FALSE(isShaded({}));
    EXPECT_FALSE(isShaded(east));
}

// Each figure wipes its own area of the map; none may leave its last shadow where another one passed.
TEST_F(RendererTest, CastersMovingApartLeaveNoShadowBehind) {
    MeshRenderer& floor = ShowGround(Material::Lit());
    floor.isFloor = true;
    floor.castShadows = false;
    const Vec3 towardsSun = -Normalized(camera.lighting.sunDirection);
    const auto cloud = [&] { return &Show([&](MeshBuilder& m) { m.Sphere(towardsSun * 20.0F, 1.5F); }).Object(); };
    SceneObject* west = cloud();
    SceneObject* east = cloud();
    const float sunlit = Seen({0, 0, 8}).r;
    const auto isShaded = [&](Vec3 point) { return Seen(point).r < sunlit - 0.2F; };

    for (int step = 0; step <= 12; ++step) {
        const float apart = 0.5F * static_cast<float>(step);
        west->SetPosition({-apart, 0, 0});
        // The two part ways from a common start: after step 12, `west` is at (-6, 0, 0) and `east`
        // at (6, 0, -6). Those two places and the start are what the last check finds sunlit
        // again.
        east->SetPosition({apart, 0, -apart});
        renderer.RenderAndWait();
    }
    west->SetPosition({-6, 0, 6});
    east->SetPosition({6, 0, 6});
    EXPECT_TRUE(isShaded({-6, 0, 6}));
    EXPECT_TRUE(isShaded({6, 0, 6}));
    for (const Vec3& left : {Vec3(0, 0, 0), Vec3(-6, 0, 0), Vec3(6, 0, -6)}) EXPECT_FALSE(isShaded(left));
}

TEST_F(RendererTest, AKeywordDyesOneRendererAndOnlyItsDyedParts) {
    const MaterialPtr uniform = Material::Unlit();
    uniform->dye = kBlue;
    uniform->SetKeywordDye("ENEMY", kRed);
    const auto figure = [](MeshBuilder& m) { m.Dye().Disc({}, 2).Paint(kGreen).Disc({0, 0, 5}, 2); };
    // The negative scale mirrors this figure, which reverses the winding of its triangles; its
    // disc must still be seen from above.
    Show(figure, uniform).Object().SetPosition({6, 0, 0}).SetLocalScale({-1, 1, 1});
    // The keyword's dye was set on `uniform` beforehand and carries over to the renderer's own
    // material. Enabling the keyword there must leave the other figure, which still uses
    // `uniform`, blue.
    Material& own = Show(figure, uniform).OwnMaterial();

    own.EnableKeyword("ENEMY");
    EXPECT_THAT(Seen({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(Seen({0, 0, 5}), Shows(kGreen));
    EXPECT_THAT(Seen({6, 0, 0}), Shows(kBlue));
    own.DisableKeyword("ENEMY");
    EXPECT_THAT(Seen({0, 0, 0}), Shows(kBlue));
}

TEST_F(RendererTest, GlassIsLayeredFromFarToNearAndLightAddsUp) {
    Show([](MeshBuilder& m) { m.Plane({0, 2, 0}, {20, 20}); }, Material::Unlit(kRed.WithAlpha(0.5F)));
    Show([](MeshBuilder& m) { m.Plane({0, 1, 0}, {20, 20}); }, Material::Additive(kGreen));
    ShowGround(Material::Unlit(kBlue));
    // The planes were added nearest first, so order of creation would be wrong. From far to near,
    // blue (0, 0, 1) plus green gives (0, 1, 1), and half red over that gives (0.5, 0.5, 0.5).
    // With the red laid before the green, the result would be (0.5, 1, 0.5).
    EXPECT_THAT(Seen({}), Shows(Color{0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(RendererTest, APaintedTextureShowsOnceItIsApplied) {
    const auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixel(1, 0, kRed);
    ShowGround().sharedMaterial->mainTexture = texture;
    // The first drawing takes the pixels as they are, without `Apply`. Pixel (1, 0) covers the
    // quarter of the ground towards +x and -z.
    EXPECT_THAT(Seen({8, 0, -8}), Shows(kRed));

    texture->SetPixel(1, 0, kGreen);
    // Once the texture has been drawn, a painted pixel stays unseen until `Apply`.
    EXPECT_THAT(Seen({8, 0, -8}), Shows(kRed));
    texture->Apply();
    EXPECT_THAT(Seen({8, 0, -8}), Shows(kGreen));
}

TEST_F(RendererTest, TheBoxBlendFollowsTheRenderersProperties) {
    MeshRenderer& ground = ShowGround();
    ground.sharedMaterial->outsideBoxWash = kBlue;
    ground.properties.SetVector("_BoxCenter", {2, 0, 0, 0});
    ground.properties.SetVector("_BoxSize", {4, 4, 18, 0});
    ground.properties.SetVector("_BoxRotation", {0, 45, 0, 0});
    // Turned by 45 degrees, the box's long side points along (1, 0, 1). This point is (5, 0, 5)
    // from the centre, 7.1 along that side and within its half length of 9. The next one is (-5,
    // 0, 5) away, 7.1 across the box, where the half width is only 2.
    EXPECT_THAT(Seen({7, 0, 5}), Shows(kWhite));
    EXPECT_THAT(Seen({-3, 0, 5}), Shows(kBlue));
    ground.properties.SetFloat("_InvertBox", 1);
    EXPECT_THAT(Seen({7, 0, 5}), Shows(kBlue));
}

TEST_F(RendererTest, HundredsOfObjectsAndMaterialsShareAFewDrawCalls) {
    for (int i = 0; i < 300; ++i) {
        Show(
            [](MeshBuilder& m) {
                m.Box({}, {1, 1, 1});
            },
            i % 3 ? Material::Lit(kRed) : Material::Transparent())
            .Object()
            .SetPosition(Vec3(i % 20, 0, i / 20));
    }
    renderer.RenderAndWait();
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(RendererTest, ATrailFollowsItsObjectAndFades) {
    auto& trail = SceneObject::Create("Bullet").Add<TrailRenderer>();
    trail.startWidth = trail.endWidth = 2;
    trail.startColor = trail.endColor = kGreen;
    // This step lets the trail begin at the origin before the object jumps, so that it spans the 8
    // units and covers (4, 0, 0).
    Step();
    trail.Object().SetPosition({8, 0, 0});
    Step();
    EXPECT_THAT(Seen({4, 0, 0}), Shows(kGreen));
    RunFor(2 * trail.duration);
    EXPECT_THAT(Seen({4, 0, 0}), Shows(kBlack));
}

TEST_F(RendererTest, TwoTrailsDrawnInOneFrameStayApart) {
    auto& near = SceneObject::Create("Bullet").Add<TrailRenderer>();
    auto& far = SceneObject::Create("Bullet").Add<TrailRenderer>();
    far.Object().SetPosition({0, 0, 8});
    for (TrailRenderer* trail : {&near, &far}) {
        trail->startWidth = trail->endWidth = 2;
        trail->startColor = trail->endColor = kGreen;
    }
    Step();
    near.Object().SetPosition({8, 0, 0});
    far.Object().SetPosition({8, 0, 8});
    Step();
    EXPECT_THAT(Seen({4, 0, 0}), Shows(kGreen));
    EXPECT_THAT(Seen({4, 0, 8}), Shows(kGreen));
    // Were the trails joined into one strip, the link from the end of one to the start of the
    // other would cross exactly here.
    EXPECT_THAT(Seen({4, 0, 4}), Shows(kBlack));
}

/// The corners of stairs in the rows from `top` to `bottom`: squares of four pixels whose red is each either none or
/// full, and full in one or three. A straight edge along a row or column has none, and a smooth slope neither.
int CountStairCorners(const Bitmap& picture, int top, int bottom) {
    int corners = 0;
    for (int y = top; y + 1 < bottom; ++y) {
        for (int x = 0; x + 1 < picture.Width(); ++x) {
            int red = 0;
            int flat = 0;
            for (const Pixel pixel :
                 {picture.At(x, y), picture.At(x + 1, y), picture.At(x, y + 1), picture.At(x + 1, y + 1)}) {
                red += pixel.r > 230 ? 1 : 0;
                // A blended pixel is neither full nor empty, so its square falls short of four and
                // is not counted. Two full pixels, side by side or diagonal, fail the odd test
                // below.
                flat += pixel.r > 230 || pixel.r < 25 ? 1 : 0;
            }
            corners += flat == 4 && red % 2 == 1 ? 1 : 0;
        }
    }
    return corners;
}

TEST_F(RendererTest, TheScenesEdgesAreSmoothedAndTheOverlaysAreLeftAsDrawn) {
    ShowGround().Object().SetRotation(Quat(Vec3(0, Radians(20), 0)));
    renderer.AddOverlay([&](DrawList& list) {
        // With y upwards, the triangle fills the bottom 30 rows, which are bitmap rows 130 to 159,
        // apart from the rows counted for the scene. Its slanted edge climbs one row in four
        // columns, some 30 stairs.
        list.AddTriangle(nullptr, {{0, 0, 0}, {}, kRed}, {{120, 30, 0}, {}, kRed}, {{0, 30, 0}, {}, kRed});
    });
    const Bitmap picture = renderer.Capture();
    // Of the square's four slanted edges, each would have some ten stairs unsmoothed.
    EXPECT_LE(CountStairCorners(picture, 0, 125), 4);
    // Glyphs and badges smooth their own edges; this triangle shows that nothing blurs them further.
    EXPECT_GE(CountStairCorners(picture, 130, 160), 20);
}

TEST_F(RendererTest, OverlaysAreUprightAndObeyNestedClips) {
    Bitmap flag(40, 40, Pixel::From(kGreen));
    // Fills the first 20 rows, the upper half of the flag. Drawn 100 high, the sprite is red above
    // y = 50 and green below it.
    std::fill_n(flag.Data(), 40 * 20, Pixel::From(kRed));
    const Sprite sprite(flag);
    renderer.AddOverlay([&](DrawList& list) {
        list.PushClip({{0, 30}, {60, 160}});
        // The inner clip narrows the outer one: together they leave x from 20 to 60 and y from 30
        // up. Each of the three `cut` points lies just outside one of these edges.
        list.PushClip({{20, 0}, {120, 160}});
        list.AddRect(&sprite, {{0, 0}, {100, 100}}, kWhite);
        list.PopClip();
        list.PopClip();
        // Lies outside both clips, so it shows only if the two pops have restored the full screen.
        list.AddRect(nullptr, {{100, 0}, {120, 20}}, kBlue);
    });
    EXPECT_THAT(PixelAt({40, 55}), Shows(kRed));
    EXPECT_THAT(PixelAt({40, 45}), Shows(kGreen));
    for (const Vec2& cut : {Vec2(18, 55), Vec2(62, 55), Vec2(40, 28)}) EXPECT_THAT(PixelAt(cut), Shows(kBlack));
    EXPECT_THAT(PixelAt({110, 10}), Shows(kBlue));
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, TheSceneIsLeftOutOnlyWhereOpaqueOverlaysCoverIt) {
    ShowGround(Material::Unlit(kGreen)).Object().SetLocalScale(Vec3(10));
    Rect page{{0, 0}, {120, 60}};
    Color color = kRed;
    renderer.AddOverlay([&](DrawList& list) { list.AddRect(nullptr, page, color); });
    EXPECT_THAT(PixelAt({60, 59}), Shows(kRed));
    EXPECT_THAT(PixelAt({60, 60}), Shows(kGreen));

    page = {{-5, -5}, {125, 165}};
    EXPECT_THAT(PixelAt({60, 100}), Shows(kRed));
    // The page now reaches past the screen on all sides, so the single call is the overlay's and
    // the scene costs none.
    EXPECT_EQ(renderer.DrawCalls(), 1);
    color = kBlue.WithAlpha(0.5F);
    // Half blue over the green ground: a covering page that lets light through must bring the
    // scene back.
    EXPECT_THAT(PixelAt({60, 100}), Shows(Color{0, 0.5F, 0.5F, 1}));
    color = kBlue;
    // One column of pixels, at x = 119, is left uncovered, which is enough for the scene to be
    // needed.
    page.max.x = 119;
    EXPECT_THAT(PixelAt({119, 100}), Shows(kGreen));
}

TEST_F(RendererTest, FloorsHideWhatIsBeneathThemButNotWhatShowsThroughAGap) {
    const auto floorAt = [](float x) -> SceneObject& {
        MeshRenderer& floor = ShowGround();
        floor.isFloor = true;
        floor.castShadows = false;
        return floor.Object().SetPosition({x, 0, 0});
    };
    floorAt(-10);
    SceneObject& east = floorAt(10);
    // A quarter of the camera's distance beyond the origin, at (2.5, -10, 5). From the camera, the
    // plane there appears about 3.2 units to either side of the seam, so neither floor hides it
    // alone.
    const Vec3 cellar = -0.25F * camera.Object().Position();  // Behind the seam.
    Show([&](MeshBuilder& m) { m.Plane(cellar, {8, 8}); }, Material::Transparent(kRed)).castShadows = false;
    EXPECT_THAT(Seen(cellar), Shows(kWhite));
    EXPECT_EQ(renderer.DrawCalls(), 1);

    // Opens a gap from x = 0 to 2. The line of sight through (1, 0, 0) meets the cellar's height
    // at (3.75, -10, 5), within the red plane.
    east.SetPosition({12, 0, 0});
    EXPECT_THAT(Seen({1, 0, 0}), Shows(kRed));
}

TEST_F(RendererTest, ASpriteFirstDrawnSmallIsSharpWhenDrawnLarge) {
    Bitmap stripes(64, 64, Pixel::From(kBlue));
    // The width is even, so the same columns are red in each row: even ones red, odd ones blue.
    for (int i = 0; i < 64 * 64; i += 2) stripes.Data()[i] = Pixel::From(kRed);
    const Sprite sprite(stripes);
    Vec2 size(16);
    renderer.AddOverlay([&](DrawList& list) { list.AddRect(&sprite, {{0, 0}, size}, kWhite); });
    // At 16 pixels, each one averages four columns, two of each colour. A sprite kept at that size
    // would still be purple when drawn at 64, where each column has a pixel of its own.
    EXPECT_THAT(PixelAt({10, 10}), Shows(Color{0.5F, 0, 0.5F, 1}));
    size = Vec2(64);
    EXPECT_THAT(PixelAt({10, 10}), Shows(kRed));
    EXPECT_THAT(PixelAt({11, 10}), Shows(kBlue));
}

TEST_F(RendererTest, AShrunkSpriteHasNoDarkFringe) {
    Bitmap stripes(64, 64);
    // Only the even columns are painted. If the colour of the others leaked into the average as
    // black at half alpha, the white background would darken to 0.75.
    for (int i = 0; i < 64 * 64; i += 2) stripes.Data()[i] = Pixel::From(kWhite);
    const Sprite sprite(stripes);
    camera.background = kWhite;
    renderer.AddOverlay([&](DrawList& list) { list.AddRect(&sprite, {{0, 0}, {20, 20}}, kWhite); });
    EXPECT_THAT(PixelAt({10, 10}), Shows(kWhite));
}

TEST_F(RendererTest, SpritesSurviveTheAtlasGrowing) {
    const Sprite first(Bitmap(1100, 1100, Pixel::From(kRed)));
    const Sprite second(Bitmap(1100, 1100, Pixel::From(kGreen)));
    renderer.AddOverlay([&](DrawList& list) {
        // This rectangle is added before the second sprite is drawn, so making room for that one
        // must not spoil where the first is found.
        list.AddRect(&first, {{0, 0}, {50, 50}}, kWhite);
        list.AddRect(&second, {{50, 0}, {100, 50}}, kWhite);
    });
    EXPECT_THAT(PixelAt({25, 25}), Shows(kRed));
    EXPECT_THAT(PixelAt({75, 25}), Shows(kGreen));
}

TEST_F(RendererTest, AMissingSpriteIsReportedAndLeftOut) {
    EXPECT_EQ(SpriteLibrary::Named("Icon/Nothing"), nullptr);
    EXPECT_TRUE(TakeError("Icon/Nothing"));

    const Sprite lost("lost.png", 8, 8);
    renderer.AddOverlay([&](DrawList& list) { list.AddRect(&lost, {{0, 0}, {50, 50}}, kWhite); });
    EXPECT_THAT(PixelAt({25, 25}), Shows(kBlack));
    EXPECT_TRUE(TakeError("lost.png"));
}

TEST_F(RendererTest, AnImmediateButtonIsDrawnAndReportsOneClick) {
    struct Panel : GuiComponent {
        int clicks = 0;
        // The label ends in a byte that valid UTF-8 never contains, and the button must be drawn
        // all the same.
        void OnGui(ImmediateGui& gui) override { clicks += gui.Button({10, 10, 100, 40}, "胜利\xff") ? 1 : 0; }
    };
    const auto& panel = SceneObject::Create("Panel").Add<Panel>();
    const auto click = [&](Vec2 point) {
        // Press and release both come before the next step, so a click shorter than a frame must
        // still count, and only once over the three steps.
        Service<Input>().PressPointer(point);
        Service<Input>().ReleasePointer();
        Step(3);
    };
    Step(3);
    // The gui measures y from the top, so this point is at 130 there and misses the button. It
    // would hit if the axis were not flipped; the second click, at y = 130, is at 30 and does hit.
    click({20, 30});
    EXPECT_EQ(panel.clicks, 0);
    click({20, 130});
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_THAT(PixelAt({20, 130}), testing::Not(Shows(kBlack)));
}

}  // namespace
