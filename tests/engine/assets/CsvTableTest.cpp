/*
 * Checks how CsvTable reads spreadsheet text and how it words its faults. Most tests build a table
 * from a string under the name T.csv, so no file is needed; the ones about missing files and
 * folders go through CsvTable::Read. A fault may come from the constructor or from the first
 * access to a cell, so the lambdas do both and the expected message tells which fault was met.
 */
#include "engine/assets/CsvTable.h"

#include <ctime>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/store/Files.h"
#include "engine/store/TemporaryFolder.h"
#include "support/FatalMatcher.h"

namespace {

/// The processor's seconds spent on this thread: the work done, which a busy machine stretches far less than the
/// wall clock.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are joined into one number: 2 s and 500,000,000 ns give 2.5. Only
    // the difference between two calls on the same thread has a meaning.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(CsvTableTest, ReadsWhatASpreadsheetWrites) {
    // The text starts with a UTF-8 byte order mark, which must not become part of the name `id`. A
    // quoted cell may hold commas, line breaks and doubled quotes. The row of nothing but commas
    // is dropped, and the last row counts although no line break ends it, which leaves two rows.
    const CsvTable table("T.csv", "\xEF\xBB\xBFid,text,rate\r\n-1,\"a, \"\"b\"\"\nc\",0.5\r\n,,\r\n2,,1e2");
    ASSERT_EQ(table.RowCount(), 2U);
    EXPECT_EQ(table.Int(0, "id"), -1);
    EXPECT_EQ(table.Text(0, "text"), "a, \"b\"\nc");
    EXPECT_EQ(table.Text(1, "text"), "");
    EXPECT_EQ(table.Float(1, "rate"), 100);
}

TEST(CsvTableTest, AFaultNamesFileRowAndColumn) {
    // Rows are numbered as a spreadsheet shows them, with the header as row 1. A blank row is
    // skipped but still counted, which is why 1.5 is reported in row 3. The number 99999999999 is
    // refused because it does not fit an int. The text with a NUL in it is given its length of 14,
    // as it would otherwise end at that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "row 1, column 1: the header row is missing"},
        {"id,id\n", "row 1, column id: the column appears twice"},
        {"id\n1\n", "row 1, column rate: the column is missing"},
        {"id,rate\n1\n", "row 2, column rate: the cell is missing"},
        {"id,rate\n1,2,3\n", "row 2, column 3: the row has more cells"},
        {"id,rate\n1,\"2\n", "row 2, column rate: a stray or unclosed quote"},
        {"id,rate\r\n\r\n1.5,2\r\n", "row 3, column id: \"1.5\" is not a whole number"},
        {"id,rate\n99999999999,2\n", "row 2, column id: \"99999999999\" is not a whole number"},
        {"id,rate\n1,nan\n", "row 2, column rate: \"nan\" is not a number"},
        {std::string("id,rate\n1\0002,2\n", 14), "row 2, column id: \"1\\x002\" is not a whole number"},
    };
    for (const auto& [text, message] : cases) {
        // Reads both columns in order, so a fault in `rate` shows up only once `id` has been read
        // without one.
        const auto read = [&text = text] {
            const CsvTable table("T.csv", text);
            table.Int(0, "id");
            table.Float(0, "rate");
        };
        EXPECT_THAT(read, IsFatal("T.csv, " + message));
    }
    EXPECT_THAT([] { CsvTable::Read("Nowhere.csv"); }, IsFatal("Nowhere.csv"));
}

TEST(CsvTableTest, AFileThatCannotBeOpenedIsNamedForWhyNot) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Notes.txt";
    // The file has to exist for the third case, which uses it as if it were a folder.
    WriteFile(file, "");
    // The message names the part of the path that is at fault: the table itself, a folder that
    // does not exist, or a file standing where a folder is needed.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"Nowhere.csv", "Nowhere.csv: there is no such table"},
        {folder.Path() / "a/b/T.csv", "/a/b: there is no such folder, where T.csv should be"},
        {file / "T.csv", "Notes.txt: this is a file, not a folder, where T.csv should be"},
    };
    for (const auto& [path, message] : cases) {
        EXPECT_THAT([&path = path] { CsvTable::Read(path); }, IsFatal(message));
    }
}

/// What a player is told of tables that no spreadsheet made for the game. The message stays short enough to read.
TEST(CsvTableTest, ABadTableIsNamedShortlyForWhatItIs) {
    // This is 1,048,576 bytes, which the message rounds to 1 MB after quoting the first 40.
    const std::string megabyte(1 << 20, 'x');
    const std::string longName = "a" + std::string(1 << 20, 'b');
    std::string utf16;
    // Each ASCII character followed by a zero byte is its UTF-16 form with the low byte first. It
    // is tried with and without the byte order mark FF FE.
    for (const char c : std::string_view("id,rate\r\n1,2\r\n")) utf16 += {c, '\0'};
    std::string longFolder;
    // Forty folders of 101 characters each make a path of 4,040, so the name of the table alone
    // would break the limit on the message.
    for (int folder = 0; folder < 40; ++folder) longFolder += "/" + std::string(100, 'f');
    const struct {
        std::string text;
        std::string message;
        // Cases that leave out the name get this one; only the last sets its own.
        std::string name = "T.csv";
    } cases[] = {
        {"id,rate\n" + megabyte + ",1\n",
         "row 2, column id: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" (1 MB) is not"},
        {"id,rate\n1,\"" + megabyte + "\n", "T.csv, row 2, column rate: a stray or unclosed quote"},
        {"id," + longName + "," + longName + "\n",
         "T.csv, row 1, column abbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb…: the column appears twice"},
        {"\xFF\xFE" + utf16, "T.csv: the table is written in UTF-16; save it as CSV in UTF-8"},
        {utf16, "T.csv: the table is written in UTF-16"},
        {"id,rate\n" + std::string(3'000'001, 'x') + ",1\n", "\" (3 MB) is not a whole number"},
        {"id,rate\nx,1\n", "ffff/T.csv, row 2, column id: \"x\" is not a whole number", longFolder + "/T.csv"},
    };
    for (const auto& [text, message, name] : cases) {
        const auto read = [&text = text, &name = name] {
            const CsvTable table(name, text);
            table.Int(0, "id");
        };
        // The fault is caught by hand because its length is checked as well as its words. Reaching
        // the line after read() means that nothing was thrown, which is a failure too.
        try {
            read();
            ADD_FAILURE() << message;
        } catch (const FatalError& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr(message));
            // The size is in bytes, so an ellipsis counts as three.
            EXPECT_LT(std::string_view(fault.what()).size(), 200U) << message;
        }
    }
    EXPECT_THAT([] { CsvTable::Read(std::filesystem::temp_directory_path()); },
                IsFatal("this is a folder, where the table should be"));
}

TEST(CsvTableTest, AHeaderOfManyNamesIsCheckedInAMoment) {
    std::string header = "id";
    for (int column = 0; column < 100'000; ++column) header += ",c" + std::to_string(column);
    // The clock starts once the header text is built, so the time covers the table's construction
    // and little else.
    const double start = ThreadSeconds();
    const CsvTable table("T.csv", header + "\n");
    // A check of each name against all the others would take tens of seconds; one against those seen, a tenth of one.
    EXPECT_LT(ThreadSeconds() - start, 2);
    // The column `id` and the names c0 to c99999.
    EXPECT_EQ(table.Columns().size(), 100'001U);
}

}  // namespace
