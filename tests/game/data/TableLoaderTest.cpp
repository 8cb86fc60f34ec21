/*
 * Loads a temporary copy of the shipped CSV tables and checks which message, if any, the loader
 * ends with. Write puts one changed cell into the copy, and Fault loads the folder and turns a
 * FatalError into text that a test can search. The folder is shared by the cases within a test, so
 * a loop over cases has to restore the table before it goes on, or two faults would compete for
 * one message. The last tests leave the files alone and check lookups in loaded tables and the
 * reading of list cells.
 */
#include "game/data/tables/TableLoader.h"

#include <fstream>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/CsvTable.h"
#include "engine/core/Errors.h"
#include "engine/store/Files.h"
#include "engine/store/TemporaryFolder.h"
#include "game/data/BaseData.h"
#include "support/GameDataTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// One wrong cell. Rows are numbered as in a spreadsheet, where the header is row 1.
struct Breakage {
    // Plain pointers are enough here, as the table below holds literals and the other callers keep
    // their strings alive until Write returns.
    const char* table;
    std::size_t row;
    const char* column;
    const char* value;
    const char* reason;
    const char* place = nullptr;  ///< Where the fault is reported, if not at that cell.
};

// Each entry is applied alone to the shipped tables, so it relies on what those hold. The magazine
// entry, for example, puts 0 into row 4 of Units and expects both "Units.csv, row 4, column
// magazine" and "must be above 0". Rules that compare tables can report elsewhere: a card_cost of
// 500 in Card is reported at the cards column of Building. A row past the end of its table would
// change nothing, and the case would then fail with "no fault".
const Breakage kBreakages[] = {
    {"Units", 2, "hp", "lots", "is not a number"},
    {"Units", 3, "id", "1", "an earlier row has this id"},
    {"Units", 4, "magazine", "0", "must be above 0"},
    {"Units", 4, "rarity", "6", "must be at most 5"},
    {"Units", 4, "skill_value", "10|20", "must list 3"},
    {"Units", 4, "skill_value", "10||30", "\"\" is not a number"},
    {"Units", 3, "skill_value", "10|20|100", "must stay below 100"},
    {"Units", 4, "max_star", "4", "the same for all soldiers"},
    {"Units", 4, "bullet_distance", "3", "fall short"},
    {"Units", 4, "detect_range", "20", "across a whole room"},
    {"Units", 4, "dps", "9999", "the weapon's numbers give"},
    {"Units", 4, "desc_skill", "Deals 1/2/3% more.", "must state the skill's values"},
    {"Units", 3, "unlock", "20", "the tutorial recruits this unit"},
    {"Units", 5, "unlock", "0", "4 soldiers must have unlock 0, not 5", "column unlock"},
    {"Units", 5, "unlock", "99", "Building.csv has no such row"},
    {"Units", 20, "unlock", "3", "only soldiers are granted"},
    {"Units", 3, "move_speed", "0.0001", "must be at least 2"},
    {"Units", 3, "shield", "1000000", "must be at most 4000"},
    {"UnitStar", 2, "time_rate", "0.0001", "must be at least 0.1"},
    {"Commons", 3, "value", "5000", "must be at most 25"},
    {"UnitStar", 4, "id", "4", "must be 3"},
    {"Card", 3, "card_cost", "0", "must be above 0"},
    {"Card", 2, "card_cost", "500", "enough copies", "Building.csv, row 2, column cards"},
    {"Card", 2, "gold_cost", "50000", "one card upgrade", "Building.csv, row 2, column gold"},
    {"Commons", 2, "common_type", "k", "\"k_value\" is needed", "Commons.csv, row 7, column common_type"},
    {"AIDifficulty", 5, "enemy_level_weight", "0|0", "needs a weight above 0"},
    {"Round", 4, "skill_weight_rate", "1", "needs a weight for each"},
    {"Floor", 4, "id", "99", "the tutorial needs floor 3", "column id"},
    {"Building", 2, "init_coin", "900", "exactly two recruits"},
    {"Building", 2, "round_coin", "0", "four recruits"},
    {"Building", 2, "brick", "1|90|90", "must pay for the first building"},
    {"Building", 3, "model", "Building2", "the first building must be Building1"},
    {"Building", 4, "level", "7", "levels rise from 1"},
    {"Building", 4, "cost", "0", "must be above 0"},
    {"Building", 4, "init_coin", "0", "must be at least"},
    {"Building", 4, "enemy", "4|5", "must list 3"},
    {"Building", 4, "brick", "5|5|2000000000", "must be at most 1000000"},
    {"Building", 4, "floor", "1|1|77", "no row in pool 77"},
    {"Building", 4, "floor_num", "6", "must be at most 5"},
    {"Building", 2, "score_min", "1", "no building covers 0 trophies"},
    {"Building", 26, "score_max", "999999", "every score has a building"},
    {"Building", 26, "score_min", "0", "the tutorial may raid", "Building.csv, row 26, column floor_num"},
    {"Arena", 3, "score_range", "0", "above that of the row before"},
    {"Arena", 3, "score_range", "1", "no entry row at this score"},
    {"Arena", 2, "win_score", "40|20", "the least change, then the greatest"},
    {"TrophyReward", 2, "reward_value", "1|55", "no card 55"},
    {"TrophyReward", 3, "reward_type", "Gems", "no kind of reward"},
    {"TrophyReward", 3, "reward_type", "Reward_card_1", "must be Gold or Reward_card_3"},
    {"Enhance", 2, "up_type", "Luck", "no kind of enhancement"},
    {"Enhance", 6, "effect", "77", "must be a card of Units.csv"},
};

class TableLoaderTest : public GameDataTest {
protected:
    // The folder member is constructed before this body runs, so there is a place to copy into.
    // Without options, the copy takes the files directly in the tables folder and does not descend
    // into subfolders.
    TableLoaderTest() { fs::copy(AssetPaths::Source() / "tables", folder.Path()); }

    fs::path FileOf(std::string table) const { return folder.Path() / (table += ".csv"); }

    /// Writes the shipped table with this one cell changed.
    void Write(const Breakage& breakage) const {
        // Reads the shipped file and not the copy, so a change from an earlier call is gone once
        // the copy is rewritten.
        const CsvTable shipped = CsvTable::Read(AssetPaths::Source() / "tables" / FileOf(breakage.table).filename());
        std::ofstream file(FileOf(breakage.table));
        file << fmt::format("{}\n", fmt::join(shipped.Columns(), ","));
        for (std::size_t row = 0; row < shipped.RowCount(); ++row) {
            std::vector<std::string> cells;
            for (const std::string& column : shipped.Columns()) {
                // The loop counts data rows from 0 and a breakage counts spreadsheet rows, so data
                // row 0 is row 2 and data row 3 is row 5. Rows 0 and 1 match no cell, which makes
                // a breakage with row 0 a plain restore.
                const bool broken = row + 2 == breakage.row && column == breakage.column;
                cells.push_back(broken ? breakage.value : shipped.Text(row, column));
            }
            // Cells are quoted so that a comma inside one, as a description may have, does not
            // split it into two columns.
            file << fmt::format("\"{}\"\n", fmt::join(cells, "\",\""));
        }
    }

    // Turns the outcome of a load into text. Only a FatalError is caught, so another kind of
    // exception escapes and fails the test instead of passing for a reported fault.
    std::string Fault() const {
        try {
            LoadTables(folder.Path());
        } catch (const FatalError& error) {
            return error.what();
        }
        return "no fault";
    }

    TemporaryFolder folder;
};

// The baseline for the broken cases: a fault in the shipped tables themselves could hide the one
// that a case puts in.
TEST_F(TableLoaderTest, TheShippedTablesPassTheirChecks) {
    EXPECT_EQ(Fault(), "no fault");
}

TEST_F(TableLoaderTest, EveryPictureThatTheShippedTablesNameExists) {
    // Uses EXPECT and not ASSERT, so one run lists all the missing pictures and not just the
    // first.
    const auto expectSprite = [](const char* sprites, const std::string& name) {
        EXPECT_TRUE(fs::exists(AssetPaths::Source() / "sprites" / sprites / (name + ".svg"))) << sprites << "/" << name;
    };
    for (const Units_Entity& card : TestTables().units) {
        expectSprite("IconHero", card.unit_model);
        expectSprite("IconHeroFullBody", card.unit_model);
        // This icon goes by the card's id, while the two above go by its model, so a new card that
        // reuses a model still needs a picture here.
        expectSprite("IconBuff", std::to_string(card.id));
    }
    for (const Arena_Entity& arena : TestTables().arena) {
        expectSprite("IconBadge", arena.stage_name);
        // An arena needs two pictures by id: for id 2 they are Arena2.svg and Arena_banner_2.svg.
        expectSprite("IconAreaMap", fmt::format("Arena{}", arena.id));
        expectSprite("IconAreaMap", fmt::format("Arena_banner_{}", arena.id));
    }
    for (const Skill_Entity& skill : TestTables().skill) expectSprite("IconNodeSkill", skill.icon);
}

TEST_F(TableLoaderTest, EachBrokenRuleIsReportedWithItsFileRowAndColumn) {
    for (const Breakage& breakage : kBreakages) {
        // Serves as the expected place when the breakage names none, and as the label of a failed
        // case either way.
        const std::string cell =
            fmt::format("{}.csv, row {}, column {}", breakage.table, breakage.row, breakage.column);
        Write(breakage);
        // Place and reason must both be in the same message, so the right complaint about the
        // wrong cell does not pass.
        EXPECT_THAT(Fault(),
                    testing::AllOf(HasSubstr(breakage.place ? breakage.place : cell), HasSubstr(breakage.reason)))
            << cell << " = " << breakage.value;
        // Row 0 matches no cell, so this writes the shipped values back and the next case starts
        // with one fault only.
        Write({breakage.table, 0, "", "", ""});
    }
}

TEST_F(TableLoaderTest, MissingRowsAndFilesAreReported) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // load. Its one data row is row 2, hence the first missing row is row 3.
    std::ofstream(FileOf("RandomName")) << "id,name\n1,Only One\n";
    EXPECT_THAT(Fault(), HasSubstr("RandomName.csv, row 3, column id: the table needs at least 50"));
    // RandomName is still too short at this point, so the next check also shows that the missing
    // file is the fault that gets reported.
    fs::remove(FileOf("Arena"));
    EXPECT_THAT(Fault(), HasSubstr("Arena.csv"));
}

/// The start ends with a message that says what the file is, and quotes no more of it than can be read.
TEST_F(TableLoaderTest, AFileThatIsNoTableIsNamedForWhatItIs) {
    // 1 << 20 is 1,048,576 characters, the size that the messages below give as 1 MB.
    const std::string megabyte(1 << 20, '7');
    const struct {
        const char* table;
        std::function<void(const fs::path&)> breakage;
        std::string told;
    } files[] = {
        {"Units", [](const fs::path& file) { fs::remove(file), fs::create_directory(file); },
         "Units.csv: this is a folder, where the table should be"},
        {"Arena", [](const fs::path& file) { fs::remove(file); }, "Arena.csv: there is no such table"},
        {"Arena",
         [](const fs::path& file) {
             // These two bytes are the little-endian UTF-16 mark. The loop adds a zero byte after
             // each byte of the file, which is how UTF-16 stores ASCII text. The braces append the
             // zero as a character, where a string literal would end at it.
             std::string utf16 = "\xFF\xFE";
             for (const char c : ReadFile(file)) utf16 += {c, '\0'};
             WriteFile(file, utf16);
         },
         "Arena.csv: the table is written in UTF-16"},
        {"Units",
         [&](const fs::path&) {
             // The joined string is a temporary that lives until Write returns, which is as long
             // as the breakage's pointer to it is used.
             Write({"Units", 2, "skill_value", ("1|x" + megabyte).c_str(), ""});
         },
         "Units.csv, row 2, column skill_value: \"x777777777777777777777777777777777777777…\" (1 MB) is not a number"},
        {"TrophyReward",
         [&](const fs::path&) {
             Write({"TrophyReward", 3, "reward_type", megabyte.c_str(), ""});
         },
         "(1 MB) is no kind of reward"},
    };
    for (const auto& [table, breakage, told] : files) {
        // Kept byte for byte, because the breakage may remove the file or replace it with a
        // folder.
        const std::string before = ReadFile(FileOf(table));
        breakage(FileOf(table));
        const std::string fault = Fault();
        EXPECT_THAT(fault, HasSubstr(told));
        // The megabyte cells would make a message far longer than this if it quoted them whole.
        EXPECT_LT(fault.size(), 300U) << told;
        // The path may now be a file, a folder or nothing, and remove_all copes with all three. It
        // has to come before the write, since a file cannot be written where a folder stands.
        fs::remove_all(FileOf(table));
        WriteFile(FileOf(table), before);
    }
}

TEST_F(TableLoaderTest, LookupsTakeTheFirstMatchAndSayWhatIsMissing) {
    Tables::Commons& commons = TestTables().commons;
    // Replaces the rows behind the reference, and the BaseData calls below read these same rows.
    // Both have id 7, so the test can tell which of the duplicates is found.
    commons.Data = {{7, "rank_player_count", 49.9F}, {7, "rank_player_count", 3}};
    EXPECT_EQ(commons.Get(7), &commons.Data.front());
    EXPECT_EQ(commons.Get(0), nullptr);
    EXPECT_THROW(commons.At(0), std::out_of_range);
    // 49.9 is cut to 49 and not rounded to 50. A result of 3 would mean that the second row had
    // won.
    EXPECT_EQ(BaseData::RankPlayerCount(), 49);
    // Neither of the two rows holds this value, so the getter throws and does not fall back to a
    // default.
    EXPECT_THROW(BaseData::BrickHealthRate(), std::out_of_range);
}

TEST(ListCellTest, ReadsOneItemOrAll) {
    // Items are numbered from 1: "5|12.5|30" gives 5, 12.5 and 30 for 1 to 3, while 0 and 4 are
    // out of range.
    const Units_Entity unit{.skill_value = "5|12.5|30"};
    EXPECT_EQ(unit.SkillPercent(1), 5);
    EXPECT_EQ(unit.SkillPercent(2), 12.5F);
    EXPECT_EQ(unit.SkillPercent(3), 30);
    EXPECT_THROW(unit.SkillPercent(0), std::out_of_range);
    EXPECT_THROW(unit.SkillPercent(4), std::out_of_range);
    // An empty cell is a list without items, not a list with one unreadable item.
    EXPECT_THAT(ListCell::Ints(""), ElementsAre());
    EXPECT_THAT(ListExtensions::StringToArray<int>("3,1,2"), ElementsAre(3, 1, 2));
    // The comparer returns a signed difference, and a negative one puts the first argument ahead.
    // For 3 and 1 it gives 2, so 1 comes first and the order is ascending.
    EXPECT_THAT(ListExtensions::CustomSort2(ListCell::Ints("3|1|2"), std::minus{}), ElementsAre(1, 2, 3));
}

}  // namespace
