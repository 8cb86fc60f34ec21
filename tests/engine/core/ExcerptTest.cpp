/*
 * Checks the two helpers that shorten text for messages. Quoted shows a text in quotes, escapes
 * what cannot be read and cuts long texts at 40 bytes with their size added; ShortPath shortens
 * the folders of a path but keeps its file name.
 */
#include <gmock/gmock.h>

#include "engine/core/Excerpt.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

// `what` names the case when a comparison fails.
struct Quoting {
    const char* what;
    std::string text;
    std::string quoted;
};

TEST(Excerpt, QuotesATextAsItReadsAndCutsOnlyBetweenCharacters) {
    const std::string forty(40, 'a');
    // Some literals are split so that an escape does not swallow the digits after it: \020 would
    // be one octal character. The length of 5 keeps the text from ending at its NUL. Sizes count
    // bytes, so 39 letters and two characters of three bytes each make 45.
    const Quoting cases[] = {
        {"a short text", "Shield", "\"Shield\""},
        {"control bytes, a NUL before digits among them",
         std::string("1\0"
                     "20\n",
                     5),
         "\"1\\x0020\\n\""},
        {"a byte that begins no character",
         "\xb1"
         "25",
         "\"\\xb125\""},
        {"a character cut short, and whole ones",
         "\xe4\xb8"
         "x中文",
         "\"\\xe4\\xb8x中文\""},
        {"one of 41 bytes", forty + "b", "\"" + forty + "…\" (41 bytes)"},
        // 39 letters and a character of three bytes: the character would not fit whole, so it goes.
        {"one cut in a character", std::string(39, 'a') + "中文", "\"" + std::string(39, 'a') + "…\" (45 bytes)"},
        {"one of megabytes", std::string(3'000'001, 'x'), "\"" + std::string(40, 'x') + "…\" (3 MB)"},
    };
    for (const Quoting& quoting : cases) EXPECT_EQ(Quoted(quoting.text), quoting.quoted) << quoting.what;
}

TEST(Excerpt, AShortPathKeepsItsFileAndIsNeverLongerThanThePath) {
    const std::string name = "Units.csv";
    // With the nine bytes of the name, a path is nine longer than its folders. The steps of one
    // from 91 to 96 try lengths of 100 to 105, where putting in an ellipsis could make the result
    // longer than the path it replaces.
    for (const std::size_t folders : {10, 80, 91, 92, 93, 94, 95, 96, 100, 200, 3000}) {
        const std::string path = std::string(folders - 1, 'f') + "/" + name;
        const std::string shown = ShortPath(path);
        EXPECT_LE(shown.size(), path.size()) << folders << " bytes of folders";
        EXPECT_THAT(shown, EndsWith("/" + name)) << folders << " bytes of folders";
        EXPECT_THAT(shown, StartsWith("ffff")) << folders << " bytes of folders";
        if (path.size() <= kPathLength) {
            EXPECT_EQ(shown, path) << folders << " bytes of folders";
        }
    }
    EXPECT_LT(ShortPath(std::string(3000, 'f') + "/" + name).size(), 120U) << "a long path is cut";
}

}  // namespace
