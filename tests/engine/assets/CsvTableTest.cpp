#include "engine/assets/CsvTable.h"

#include "support/FatalMatcher.h"

namespace {

TEST(CsvTableTest, ReadsWhatASpreadsheetWrites) {
    const CsvTable table("T.csv", "\xEF\xBB\xBFid,text,rate\r\n-1,\"a, \"\"b\"\"\nc\",0.5\r\n,,\r\n2,,1e2");
    ASSERT_EQ(table.RowCount(), 2U);
    EXPECT_EQ(table.Int(0, "id"), -1);
    EXPECT_EQ(table.Text(0, "text"), "a, \"b\"\nc");
    EXPECT_EQ(table.Text(1, "text"), "");
    EXPECT_EQ(table.Float(1, "rate"), 100);
}

TEST(CsvTableTest, AFaultNamesFileRowAndColumn) {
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
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&text = text] {
            const CsvTable table("T.csv", text);
            table.Int(0, "id");
            table.Float(0, "rate");
        };
        EXPECT_THAT(read, IsFatal("T.csv, " + message));
    }
    EXPECT_THAT([] { CsvTable::Read("Nowhere.csv"); }, IsFatal("Nowhere.csv"));
}

}  // namespace
