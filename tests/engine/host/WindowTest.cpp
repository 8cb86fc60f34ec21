#include "engine/host/Window.h"

#include <csignal>
#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/Shell.h"

namespace {

/// A small button whose middle is 10 pixels in from the picture's top left corner.
Button& AddCornerButton() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<UiRaycaster>();
    canvas.Add<Canvas>().scaling.mode = CanvasScaling::Mode::Constant;
    SceneObject& corner = canvas.AddChild("Corner");
    corner.Add<UiRect>().Place(Align::kTopLeft, {8, -8}, {4, 4});
    return corner.Add<Button>();
}

TEST(WindowTest, ThePictureTakesAllOfTheWindowThatAPortraitBetween9By21And3By4Can) {
    struct Case {
        Vec2i window;
        Vec2i picture;
        Vec2i origin;
    };
    for (const auto& [window, picture, origin] : {
             Case{{1280, 720}, {540, 720}, {370, 0}},   // wider than 3:4
             Case{{600, 1500}, {600, 1400}, {0, 50}},   // taller than 9:21
             Case{{801, 400}, {300, 400}, {250, 0}},    // the odd pixel goes to the right
             Case{{540, 960}, {540, 960}, {0, 0}},      // 9:16
             Case{{1200, 1600}, {1200, 1600}, {0, 0}},  // 3:4
             Case{{1080, 2520}, {1080, 2520}, {0, 0}},  // 9:21
         }) {
        SCOPED_TRACE(testing::PrintToString(window));
        const WindowFit fit = WindowFit::Within(window);
        EXPECT_EQ(fit.picture, picture);
        EXPECT_EQ(fit.origin, origin);
    }
}

/// Needs a display of 800 by 400 pixels to itself, which the test below provides.
TEST(WindowTest, DISABLED_OnADisplayOfItsOwn) {
    Window window("Test", Vec2i(800, 400));
    World world;
    int clicks = 0;
    AddCornerButton().onClick.Add([&] {
        ++clicks;
        std::raise(SIGINT);
    });
    world.At(FramePhase::Commit).Add([] {
        // The picture is 300 wide, so it begins at 250.
        if (Time::Frame() != 3) return;
        EXPECT_EQ(Shell("xdotool mousemove 260 10 click 1").exitCode, 0);
    });
    window.Run();
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));
    EXPECT_EQ(clicks, 1);
}

TEST(WindowTest, ARealWindowTakesAClickAndKeepsThePicturePortrait) {
    // D-Bus and the graphics driver keep memory that they never free, so leaks are not counted here.
    const ShellResult result = Shell(
        "ASAN_OPTIONS=detect_leaks=0 "
        "SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args='-screen 0 800x400x24' timeout 60 "
        "engine_tests --gtest_also_run_disabled_tests --gtest_filter=WindowTest.DISABLED_OnADisplayOfItsOwn");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, testing::HasSubstr("[  PASSED  ] 1 test"));
}

}  // namespace
