/*
 * Checks painted pixels instead of layout numbers. A test sets up red shapes around the middle of
 * the screen, RedQuarters captures the picture and samples one point in each quarter, and the
 * resulting four-character pattern is compared. Changes are captured without a Step between, so a
 * capture has to show the current state of the objects.
 */
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/CutoutImage.h"
#include "engine/ui/Text.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};

class PaintTest : public CanvasTest {
protected:
    // The capture needs a current graphics context, so it is made before a test body runs.
    PaintTest() { OffscreenContext::MakeCurrent(); }

    /// Which quarters around the middle of the screen are red: top left, top right, bottom left, bottom right.
    static std::string RedQuarters() {
        const Bitmap picture = Service<Renderer>().Capture();
        std::string quarters;
        for (const int y : {430, 530}) {
            // The comparison is exact, so a blended or tinted red counts as not red. The points
            // lie 50 pixels either side of the middle (270, 480), with y counted from the top.
            for (const int x : {220, 320}) quarters += picture.At(x, y) == Pixel::From(kRed) ? '#' : '.';
        }
        return quarters;
    }
};

TEST_F(PaintTest, AFillStartsFromItsSide) {
    auto& image = Box(*canvas, {400, 400}).Add<Image>();
    image.color = kRed;
    // The image spans x from 170 to 370, so 0.7 from the left reaches 310: past the sample at 220,
    // short of the one at 320. Turning, 0.7 is 252 degrees from the top, which leaves out the last
    // quarter.
    image.fillAmount = 0.7F;
    for (const auto& [fill, quarters] : {std::pair(ImageFill::Whole, "####"),
                                         {ImageFill::FromLeft, "#.#."},
                                         {ImageFill::FromRight, ".#.#"},
                                         {ImageFill::FromBottom, "..##"},
                                         {ImageFill::FromTop, "##.."},
                                         {ImageFill::Clockwise, ".###"},
                                         {ImageFill::Anticlockwise, "#.##"}}) {
        image.fill = fill;
        EXPECT_EQ(RedQuarters(), quarters);
    }
}

TEST_F(PaintTest, ClipsAndActiveHolesLeaveTheirPartsUnpainted) {
    SceneObject& lowerHalf = Box(*canvas, {400, 200}, {0, -100});
    // The dimmer is larger than its parent and covers all four samples until the parent clips it.
    auto& dimmer = Box(lowerHalf, {900, 900}).Add<CutoutImage>();
    dimmer.color = kRed;
    // 50 pixels square around (320, 530), the bottom right sample.
    SceneObject& hole = Box(*canvas, {100, 100}, {100, -100});
    dimmer.holes.push_back({RectOf(hole), 50});
    EXPECT_EQ(RedQuarters(), "###.");
    lowerHalf.Add<ClipArea>();
    hole.SetActive(false);
    EXPECT_EQ(RedQuarters(), "..##");
}

TEST_F(PaintTest, ATagColoursOnlyItsOwnLetters) {
    auto& text = Box(*canvas, {400, 400}).Add<Text>();
    text.style = {.size = 800, .outline = 20};
    // The second letter's tag gives exactly kRed, while the first keeps the style's colour.
    text.SetText("I<color=#FF0000>I</color>");
    EXPECT_EQ(RedQuarters(), ".#.#");
}

}  // namespace
