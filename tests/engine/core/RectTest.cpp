/*
 * Pins down how Rect treats edges, points and rectangles without area. Overlaps asks for shared
 * area, Touches for a shared point, and Contains differs between points and rectangles. Union and
 * Include build larger rectangles, with kNoRect as the value to start from.
 */
#include <gmock/gmock.h>

#include "engine/core/Geometry.h"

namespace {

// A Rect is given by its lowest and its highest corner, not by a corner and a size.
constexpr Rect kSquare{{0, 0}, {2, 2}};

struct Meeting {
    const char* what;
    Rect other;
    bool overlaps;
    bool touches;
};

// Each case is met by the square from (0, 0) to (2, 2), and meets it in return.
TEST(Rect, OverlapsOnlyWhereItSharesAreaAndTouchesWhereverItMeets) {
    // A shared edge or corner has no area, so it touches without overlapping. The same goes for a
    // line or point inside the square, while kNoRect does neither.
    const Meeting cases[] = {
        {"itself", kSquare, true, true},
        {"one inside it", {{0.5F, 0.5F}, {1, 1}}, true, true},
        {"one across a corner", {{1, 1}, {3, 3}}, true, true},
        {"one along its right edge", {{2, 0}, {3, 2}}, false, true},
        {"one at its top right corner", {{2, 2}, {3, 3}}, false, true},
        {"one a little apart", {{2.01F, 0}, {3, 2}}, false, false},
        {"a line across it", {{1, -1}, {1, 3}}, false, true},
        {"a point inside it", {{1, 1}, {1, 1}}, false, true},
        {"a point beside it", {{3, 1}, {3, 1}}, false, false},
        {"the rectangle of nothing", kNoRect, false, false},
    };
    for (const Meeting& meeting : cases) {
        EXPECT_EQ(kSquare.Overlaps(meeting.other), meeting.overlaps) << meeting.what;
        // Asked in both directions, as the answer must not depend on which rectangle is the
        // caller.
        EXPECT_EQ(meeting.other.Overlaps(kSquare), meeting.overlaps) << meeting.what;
        EXPECT_EQ(kSquare.Touches(meeting.other), meeting.touches) << meeting.what;
        EXPECT_EQ(meeting.other.Touches(kSquare), meeting.touches) << meeting.what;
    }
}

TEST(Rect, ContainsPointsUpToItsFarEdgesAndRectanglesUpToAndOnThem) {
    EXPECT_TRUE(kSquare.Contains(Vec2(0, 0)));
    // A point on the far edge is outside: x = 0 belongs to the square and x = 2 to its neighbour,
    // so a point on a shared edge falls into one of them alone.
    EXPECT_FALSE(kSquare.Contains(Vec2(2, 1))) << "side by side, two squares do not share their edge's points";
    EXPECT_FALSE(kSquare.Contains(Vec2(1, 2)));
    EXPECT_TRUE(kSquare.Contains(kSquare));
    // For rectangles the far edges count as inside, so one may end exactly at (2, 2) but not at
    // 2.01.
    EXPECT_TRUE(kSquare.Contains(Rect{{1, 1}, {2, 2}}));
    EXPECT_FALSE(kSquare.Contains(Rect{{1, 1}, {2.01F, 2}}));
    EXPECT_FALSE(Rect({{0.5F, 0.5F}, {1, 1}}).Contains(kSquare));
}

TEST(Rect, UnionIgnoresEmptyRectanglesWhereverTheyLieAndIncludeGrowsFromNothing) {
    EXPECT_EQ(kSquare.Union({{3, 3}, {4, 5}}), Rect({{0, 0}, {4, 5}}));
    // The second has a height but no width, and lies far off. If it counted, the union would
    // stretch to (9, 12).
    for (const Rect& empty : {Rect{}, Rect{{9, 9}, {9, 12}}, kNoRect}) {
        EXPECT_EQ(kSquare.Union(empty), kSquare);
        EXPECT_EQ(empty.Union(kSquare), kSquare);
        EXPECT_EQ(empty.Area(), 0);
    }

    Rect grown = kNoRect;
    EXPECT_TRUE(grown.IsEmpty());
    grown.Include({3, -1});
    // The first point becomes both corners. The second, (1, 2), lowers the least x to 1 and raises
    // the greatest y to 2, which gives 2 by 3 and the area of 6.
    EXPECT_EQ(grown, Rect({{3, -1}, {3, -1}}));
    grown.Include({1, 2});
    EXPECT_EQ(grown, Rect({{1, -1}, {3, 2}}));
    EXPECT_EQ(grown.Area(), 6);
}

}  // namespace
