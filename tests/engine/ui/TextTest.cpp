/*
 * Checks the path from a string to placed glyphs without a canvas. Utf8 turns bytes into
 * characters, RichText takes out the tags and keeps a style for each character, and TextLayout
 * breaks, shrinks or cuts the result to fit a box. Most tests go through LayOut, which does the
 * parsing and the laying in one call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text/GlyphSprite.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace {

// The default box is wide enough for the short texts, so that a test sets a size only when fitting
// matters.
TextLayout LayOut(std::string_view text, const TextStyle& style = {}, Vec2 box = {1000, 100}) {
    return {RichText::Parse(text), style, box};
}

TEST(RichText, TagsNestAndLeaveNoCharacters) {
    const RichText text = RichText::Parse("a<color=#ff0000><size=50>b</size><color=#00FF0080>c</color>d</color>e");
    ASSERT_EQ(text.characters, U"abcde");
    EXPECT_EQ(text.styles[1].color, Hex(0xFF0000));
    EXPECT_EQ(text.styles[1].size, 50);
    EXPECT_EQ(text.styles[2].color, Hex(0x00FF00, 128.0F / 255));
    // Closing the inner colour brings back the outer red instead of clearing it. The size ended
    // with its own tag, and after the last closing tag no colour is set.
    EXPECT_EQ(text.styles[3].color, Hex(0xFF0000));
    EXPECT_FALSE(text.styles[3].size || text.styles[4].color);
}

TEST(RichText, WhatIsNoTagStays) {
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "</color>", "<color=#12>", "<color=#GGGGGG>", "<size=-3>", "<b>"}) {
        EXPECT_EQ(EncodeUtf8(RichText::Parse(text).characters), text);
    }
}

TEST(Utf8, ValidTextSurvivesAndBadBytesAreReplaced) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé楼😀")), "aé楼😀");
    // FF can never occur in UTF-8, and E6 opens a sequence of three bytes that the end cuts off.
    // Each costs one replacement character and leaves its neighbours alone.
    EXPECT_EQ(DecodeUtf8("a\xFFz\xE6"), U"a\uFFFDz\uFFFD");
}

TEST(TextLayout, ChineseComesFromTheFallbackAndUnknownCharactersStillTakeRoom) {
    const TextLayout layout = LayOut("A楼\U0010FFFD");
    ASSERT_EQ(layout.Glyphs().size(), 3U);
    EXPECT_FALSE(layout.Glyphs()[0].shape.id.fallback);
    EXPECT_TRUE(layout.Glyphs()[1].shape.id.fallback);
    EXPECT_TRUE(FindGlyphSprite(layout.Glyphs()[1].shape.id));
    EXPECT_GT(layout.Glyphs()[2].shape.advance, 0);
}

TEST(TextLayout, ALineThatCannotShrinkEnoughIsCutShort) {
    const TextStyle style{.size = 40, .minSize = 30, .ellipsis = true};
    const TextLayout cut = LayOut("WWWWWWWWWWWW", style, {200, 100});
    // The smallest scale allowed is 30 / 40. Twelve letters are too wide even then, so the end
    // gives way to an ellipsis that itself has to fit into the 200.
    EXPECT_EQ(cut.Scale(), 0.75F);
    EXPECT_THAT(cut.Size().x, testing::AllOf(testing::Gt(160), testing::Le(200)));
    EXPECT_EQ(cut.Glyphs().back().character, U'…');
    EXPECT_EQ(LayOut("WWWWW", style, {200, 100}).Glyphs().back().character, U'W');
}

TEST(TextLayout, ALayoutLaidAgainKeepsNothingOfTheTextBefore) {
    const TextStyle shrinking{.size = 40, .minSize = 30, .ellipsis = true};
    const TextStyle wrapping{.size = 40, .wrap = true};
    // The first text leaves behind a scale of 0.75, one line and an ellipsis, all of which differ
    // from what the second needs. Any leftover shows up against the fresh layout.
    TextLayout reused = LayOut("WWWWWWWWWWWW", shrinking, {200, 100});
    reused.Lay(RichText::Parse("<color=#ff0000>Hi</color>\nthere"), wrapping, {300, 200});
    const TextLayout fresh = LayOut("<color=#ff0000>Hi</color>\nthere", wrapping, {300, 200});
    EXPECT_EQ(reused.Scale(), fresh.Scale());
    EXPECT_EQ(reused.LineCount(), fresh.LineCount());
    EXPECT_EQ(reused.Size(), fresh.Size());
    ASSERT_EQ(reused.Glyphs().size(), fresh.Glyphs().size());
    for (std::size_t i = 0; i < fresh.Glyphs().size(); ++i) {
        EXPECT_EQ(reused.Glyphs()[i].character, fresh.Glyphs()[i].character);
        EXPECT_EQ(reused.Glyphs()[i].color, fresh.Glyphs()[i].color);
        EXPECT_EQ(reused.Glyphs()[i].pen, fresh.Glyphs()[i].pen);
    }
}

TEST(TextLayout, PairsAreKerned) {
    // The margin of 1 keeps rounding from passing as kerning.
    EXPECT_LT(LayOut("AV").Size().x, LayOut("A").Size().x + LayOut("V").Size().x - 1);
}

TEST(TextLayout, CapitalsSitInTheMiddleOfTheBox) {
    const PlacedGlyph glyph = LayOut("H", {.size = 60}).Glyphs()[0];
    const Rect ink = FindGlyphSprite(glyph.shape.id)->bounds;
    // Glyph shapes and sprite bounds are measured in parts of the font size, so they are
    // multiplied by 60 before being added to the pen. The default box of 1000 by 100 has its
    // middle at (500, 50).
    EXPECT_NEAR(glyph.pen.x + (glyph.shape.offset.x + ink.Center().x) * 60, 500, 1);
    EXPECT_NEAR(glyph.pen.y + ink.Center().y * 60, 50, 1);
}

TEST(TextLayout, LinesBreakBetweenWordsAtNewlinesAndInsideWhatHasNoSpaces) {
    const Vec2 box(LayOut("Top Floor").Size().x, 500);
    const TextStyle style{.align = Align::kTopLeft, .wrap = true};
    const TextLayout words = LayOut("Top Floor Top", style, box);
    EXPECT_EQ(words.LineCount(), 2);
    // Glyph 10 is the T of the second "Top", as spaces keep their places in the list. It starts
    // its line at 0, so the space before it does not indent it.
    EXPECT_EQ(words.Glyphs()[10].pen.x, 0);
    EXPECT_EQ(LayOut("a\n\nb", style, box).LineCount(), 3);
    for (const char* unbroken : {"WWWWWWWWWWWW", "进入准备阶段进入准备阶段"}) {
        EXPECT_LE(LayOut(unbroken, style, box).Size().x, box.x);
    }
    // A line takes at least one character even when nothing fits, so a box without width still
    // gives an end to the breaking.
    EXPECT_EQ(LayOut("abc", style, {0, 0}).LineCount(), 3);
}

TEST(TextLayout, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const TextStyle style{.size = 60, .wrap = true, .minSize = 20};
    EXPECT_EQ(LayOut("Go", style, {200, 60}).Scale(), 1);
    const TextLayout word = LayOut("Suppressor", style, {200, 500});
    // The box is high enough to break the word over several lines, but shrinking is tried first,
    // and only until the word just fits the 200.
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_NEAR(word.Size().x, 195, 5);
    // Shrinking stops at 20 / 60 even though the text still overflows.
    EXPECT_FLOAT_EQ(LayOut("Suppressor", style, {10, 10}).Scale(), 1.0F / 3);
}

}  // namespace
