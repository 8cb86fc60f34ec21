/*
 * Checks the small helpers for text formatting, random draws, sorting, delays and geometry against
 * results worked out by hand. Numbers supplies ascending lists, so an unchanged or restored order
 * is easy to recognise.
 */
#include <numeric>
#include <set>

#include "support/EngineTest.h"
#include "vantor/tools/ComponentExtensions.h"
#include "vantor/tools/CoreExtensions.h"
#include "vantor/tools/Format.h"
#include "vantor/tools/GeometryTools.h"
#include "vantor/tools/TimeTools.h"
#include "vantor/utility/Sorter.h"

namespace {

using namespace Vantor;

using ToolsTest = EngineTest;

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST_F(ToolsTest, Texts) {
    // Suffixes advance by thousands, with aa at 1e15 and ae at 1e27. Nothing follows ae, so 2e30
    // prints as 2000.00 ae. ConvertTime never carries minutes into hours. SecondsToTimeFormat
    // drops whole days: 90123 less 86400 is 3723 seconds, or 01h02m03s. The short forms pick their
    // units by size, as 90000 seconds make one day and one hour.
    const std::pair<std::string, const char*> cases[] = {
        {Format::FormatFloat(2.0004F), "2"},
        {Format::FormatFloat(2.5F), "2.5"},
        {Format::NumToKMB(999.9F), " 999 "},
        {Format::NumToKMB(1500), " 1.50 k"},
        {Format::NumToKMB(1e15F), " 1.00 aa"},
        {Format::NumToKMB(2e30F), " 2000.00 ae"},
        {Format::FormatPercentage(0.3F), "30%"},
        {Tools::ConvertTime(75), "01:15"},
        {Tools::ConvertTime(3600), "60:00"},
        {Tools::SecondsToTimeFormat(90123), "01h02m03s"},
        {Tools::SecondsToTimeFormatShort(123, true), "02:03"},
        {Tools::SecondsToTimeFormatShort(3720, true), "01h02m"},
        {Tools::SecondsToTimeFormatShort(90000, false), "01day01h"},
        {Tools::SecondsToTimeFormatShort2(0), "0s"},
        {Tools::SecondsToTimeFormatShort2(123), "2m3s"},
        {Tools::SecondsToTimeFormatShort2(172800), "2days"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(ToolsTest, UniqueDrawsRepeatWithTheSeedAndRefuseTheImpossible) {
    const auto drawn = GetUniqueElements(Numbers(50), 49);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 49);
    // Starts the random sequence over, so the same draw must come out again.
    RestartWorld();
    EXPECT_EQ(GetUniqueElements(Numbers(50), 49), drawn);

    // Drawing as many as there are returns the list in its given order.
    EXPECT_EQ(GetUniqueElements(Numbers(5), 5), Numbers(5));
    EXPECT_THROW(GetUniqueElements(Numbers(5), 6), std::out_of_range);
    EXPECT_THROW(GetRandomItem(Numbers(0)), std::out_of_range);
}

TEST_F(ToolsTest, TheSorterUndoesAShuffle) {
    auto numbers = Numbers(40);
    Shuffle(numbers);
    // Guards the test itself: a shuffle that did nothing would let a sorter that does nothing
    // pass.
    EXPECT_NE(numbers, Numbers(40));
    // The comparison gives -1, 0 or 1; for 3 and 5 it is 0 - 1 = -1.
    CommonLibrary::Sorter::DimidiateSort(numbers, [](int a, int b) { return (a > b) - (a < b); });
    EXPECT_EQ(numbers, Numbers(40));
}

TEST_F(ToolsTest, ARoutineDelayStopsWithItsObjectAndATaskDelayOnlyWithItsOwner) {
    Component& hidden = SceneObject::Create("Hidden").Add<Component>();
    Component& destroyed = SceneObject::Create("Destroyed").Add<Component>();
    std::string ran;
    // Tied to the object's activity, so deactivating the object ends it. The task delays below ask
    // only whether their owner still exists: the hidden one runs, the destroyed one does not.
    Delay(hidden, 1, [&] { ran += "routine "; });
    Tools::Delay(1, {&hidden, [&] { ran += "task "; }});
    Tools::Delay(1, {&destroyed, [&] { ran += "orphan "; }});
    hidden.Object().SetActive(false);
    destroyed.Object().Destroy();
    RunFor(1.1F);
    EXPECT_EQ(ran, "task ");
}

TEST_F(ToolsTest, Geometry) {
    // The two numbers are half the width and half the height, and the ray starts at the centre. A
    // target at (1, 1) lies inside, so there is no crossing; one towards (6, -6) leaves through
    // the edge at y = -2.
    EXPECT_FALSE(Tools::GetRayIntersectWithRectangle({4, 2}, {1, 1}));
    EXPECT_LT(Distance(Tools::GetRayIntersectWithRectangle({4, 2}, {6, -6}).value(), Vec2(2, -2)), 1e-4F);
    EXPECT_LT(Distance(Tools::GetRayIntersectWithRectangle({4, 2}, {9, 0}).value(), Vec2(4, 0)), 1e-4F);
    EXPECT_FLOAT_EQ(Tools::CalculateLandingTime(-10, 15, 10), 3);
    // An arrow that never lands gives -1 and logs an error, which has to be taken.
    EXPECT_EQ(Tools::CalculateLandingTime(-10, -15, 1), -1);
    EXPECT_TRUE(TakeError("弓箭永远不会落地"));
}

}  // namespace
