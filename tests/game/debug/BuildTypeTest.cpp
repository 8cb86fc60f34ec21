/*
 * Compares screenshots of the home screen between build types to see which debugging extras each
 * one draws. One picture is taken per build type from a new save, and small squares of it are
 * compared with the same squares of the plain APK picture. The remaining tests check the drawn
 * cursor's pressed look and the frame rate counter.
 */
#include "engine/core/Screen.h"
#include "engine/host/Display.h"
#include "engine/host/Screenshot.h"
#include "game/debug/FpsText.h"
#include "game/debug/MouseController.h"
#include "support/HomeTest.h"

namespace {

class BuildTypeTest : public HomeTest {
protected:
    /// Home, with the pointer at rest in the middle of the screen.
    Bitmap PictureOf(EBuildType buildType) {
        const TemporaryFolder newSave;
        // The save folder and build type are set before StartHome, so that the game starts with
        // them.
        options.saveDir = newSave.Path();
        options.buildType = buildType;
        StartHome();
        player.MoveTo("0.5,0.5");
        // Read before RestartWorld, while the display still has the state that this build type
        // gave it.
        hidesSystemCursor = !Service<Display>().systemCursorVisible;
        Bitmap picture = Screenshot::Take();
        RestartWorld();
        return picture;
    }

    /// Which of the three shows in the one picture and not in the other.
    static std::string Extras(const Bitmap& picture, const Bitmap& plain) {
        // Walks a square of 40 by 40 pixels row by row: i = 85 is x 5, y 2. One differing pixel is
        // enough.
        const auto differ = [&](Vec2i topLeft) {
            constexpr int kSide = 40;
            for (int i = 0; i < kSide * kSide; ++i) {
                const Vec2i at = topLeft + Vec2i(i % kSide, i / kSide);
                if (picture.At(at.x, at.y) != plain.At(at.x, at.y)) return true;
            }
            return false;
        };
        const Vec2i size(plain.Width(), plain.Height());
        // The squares lie where each extra is drawn: near the right edge a quarter of the way
        // down, near the bottom right corner, and at the middle, where PictureOf rests the
        // pointer. The names come in this fixed order, each with a space after it, which the
        // expected strings must repeat.
        return std::string(differ({size.x - 60, size.y / 4}) ? "panel " : "") +
               (differ(size - Vec2i(60, 120)) ? "counter " : "") + (differ(size / 2) ? "cursor " : "");
    }

    bool hidesSystemCursor = false;
};

TEST_F(BuildTypeTest, EachAddsItsOwnExtrasToThePlayersPicture) {
    const Bitmap plain = PictureOf(EBuildType::APK);
    EXPECT_FALSE(hidesSystemCursor);
    EXPECT_EQ(Extras(PictureOf(EBuildType::Test), plain), "panel counter ");
    EXPECT_FALSE(hidesSystemCursor);
    EXPECT_EQ(Extras(PictureOf(EBuildType::Video), plain), "cursor ");
    EXPECT_TRUE(hidesSystemCursor);
}

TEST_F(BuildTypeTest, TheDrawnCursorShowsAPress) {
    options.buildType = EBuildType::Video;
    StartHome();
    const MouseController& mouse = *FindAll<MouseController>().at(0);
    // With equal pictures the checks below could not tell a press from a release.
    ASSERT_NE(mouse.cursor_click, mouse.cursor_normal);
    player.Press("0.02,0.5");
    EXPECT_EQ(mouse.Cursor(), mouse.cursor_click);
    player.Release();
    EXPECT_EQ(mouse.Cursor(), mouse.cursor_normal);
}

using FpsTextTest = EngineTest;

TEST_F(FpsTextTest, ShowsTheRateOfTheFramesThatHaveALength) {
    const FpsText& counter = SceneObject::Create("Counter").Add<FpsText>();
    for (int i = 0; i < 40; ++i) {
        world->Step(1.0F / 25);
        // Frames of no length must not count. The 40 real frames last 1.6 seconds, so counting all
        // 80 would give 50 and not 25.
        world->Step(0);
    }
    EXPECT_NEAR(counter.Fps(), 25, 0.01F);
}

}  // namespace
