/*
 * Turns a folder of CSV files into a filled `TableSet`. `LoadTables` visits each table of the set,
 * reads the file of the same name and hands its rows to the `ReadRow` overload for their type,
 * which lists the columns; `RowCells` then picks the parser by the type of the field. The parsed
 * files stay in a map until the checks are over, because a fault found there is reported through
 * the file that it came from.
 */
#include "game/data/tables/TableLoader.h"

#include <map>

#include "engine/assets/CsvTable.h"
#include "engine/core/Excerpt.h"
#include "engine/core/NumberText.h"
#include "game/data/checks/TableChecks.h"

namespace {

// Pairs a column's name with the field that it fills. The field is held by reference, so a Column
// must not outlive its row; here each one lives for a single `Read` call.
template <class Field>
struct Column {
    const char* name;
    Field& field;
};

template <class Field>
Column<Field> MakeColumn(const char* name, Field& field) {
    return {name, field};
}

/// One row of a file, read into fields by their types.
class RowCells {
public:
    RowCells(const CsvTable& file, std::size_t row) : file_(file), row_(row) {}

    // The fold over the comma operator runs from left to right, so cells are read in the listed
    // order, and the first bad one in that order ends the load. Each column has its own `Field`,
    // which lets one call mix types.
    template <class... Field>
    void Read(Column<Field>... columns) const {
        (ReadCell(columns.name, columns.field), ...);
    }

private:
    // A non-const reference allows no conversion, so a field of a type without an overload here,
    // such as `bool`, does not compile until it gets one.
    void ReadCell(const char* column, int& field) const { field = file_.Int(row_, column); }
    void ReadCell(const char* column, float& field) const { field = file_.Float(row_, column); }
    void ReadCell(const char* column, std::string& field) const { field = file_.Text(row_, column); }

    void ReadCell(const char* column, RewardType& field) const {
        const std::string& name = file_.Text(row_, column);
        const auto type = ParseEnum<RewardType>(name);
        // `Fail` has to throw, since the next line dereferences `type`, which is empty in this
        // case.
        if (!type) file_.Fail(row_, column, Formatted("{} is no kind of reward", Quoted(name)));
        field = *type;
    }

    // Not owned: the file has to outlive this view of its row.
    const CsvTable& file_;
    std::size_t row_;
};

// A column is named as its field.
#define COLUMN(field) MakeColumn(#field, row.field)

// `COLUMN(id)` becomes `MakeColumn("id", row.id)`, so renaming a field also renames the column
// that the file must have. The macro relies on the parameter being called `row`.
void ReadRow(const RowCells& cells, Units_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(name), COLUMN(desc), COLUMN(desc_skill), COLUMN(max_star), COLUMN(unlock),
               COLUMN(rarity), COLUMN(weight), COLUMN(unit_model), COLUMN(dps), COLUMN(hp), COLUMN(shield),
               COLUMN(move_speed), COLUMN(atk_range), COLUMN(detect_range), COLUMN(bullet_speed), COLUMN(magazine),
               COLUMN(spread_angle), COLUMN(aim_duration), COLUMN(reload_duration), COLUMN(atk), COLUMN(cd),
               COLUMN(crit_rate), COLUMN(crit_damage), COLUMN(bullet_distance), COLUMN(knock_distance),
               COLUMN(damage_range), COLUMN(damage_falloff), COLUMN(knockback_decay), COLUMN(skill_value),
               COLUMN(skill_def_value), COLUMN(stop_distance));
}

void ReadRow(const RowCells& cells, UnitStar_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(atk_rate), COLUMN(time_rate), COLUMN(hp_rate));
}

void ReadRow(const RowCells& cells, Card_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(card_cost), COLUMN(gold_cost), COLUMN(atk_rate), COLUMN(hp_rate), COLUMN(roll_rule));
}

void ReadRow(const RowCells& cells, Skill_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(name), COLUMN(desc), COLUMN(icon), COLUMN(rarity), COLUMN(effect_value),
               COLUMN(weight));
}

// The cells with one value per floor, such as `enemy` and `brick`, are stored as unsplit text, so
// a bad number inside them passes this read.
void ReadRow(const RowCells& cells, Building_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(model), COLUMN(name), COLUMN(level), COLUMN(cost), COLUMN(init_coin),
               COLUMN(round_coin), COLUMN(buy_coin), COLUMN(sale_coin), COLUMN(kill_coin), COLUMN(floor_num),
               COLUMN(score_min), COLUMN(score_max), COLUMN(enemy), COLUMN(brick), COLUMN(gold), COLUMN(floor),
               COLUMN(cards), COLUMN(units_lv_min), COLUMN(units_lv_max));
}

void ReadRow(const RowCells& cells, Floor_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(model), COLUMN(group_id), COLUMN(mark_num));
}

void ReadRow(const RowCells& cells, Round_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(build_time), COLUMN(battle_time), COLUMN(coin_rate), COLUMN(base_hp_rate),
               COLUMN(skill_weight_rate));
}

void ReadRow(const RowCells& cells, SummonPrice_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(price));
}

void ReadRow(const RowCells& cells, AIDifficulty_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(atk_rate), COLUMN(hp_rate), COLUMN(enemy_level_weight), COLUMN(think_time),
               COLUMN(round_cost), COLUMN(cost_rate), COLUMN(cost_rate_loss));
}

void ReadRow(const RowCells& cells, Commons_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(common_type), COLUMN(value));
}

void ReadRow(const RowCells& cells, Arena_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(arena_name), COLUMN(stage_name), COLUMN(bg), COLUMN(map), COLUMN(layout_group_list),
               COLUMN(score_range), COLUMN(win_score), COLUMN(fail_score), COLUMN(value_k), COLUMN(card_level),
               COLUMN(reward_gold), COLUMN(ai_highest), COLUMN(coin_init), COLUMN(coin_round), COLUMN(base_hp),
               COLUMN(heart_count), COLUMN(king_move_rate));
}

// `reward_type` is an enum field, so its cell must hold the name of a `RewardType`, not its
// number.
void ReadRow(const RowCells& cells, TrophyReward_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(item_type), COLUMN(score), COLUMN(reward_type), COLUMN(reward_value));
}

void ReadRow(const RowCells& cells, RandomName_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(name));
}

// `up_type` is kept as text although it names an enum value, so an unknown name is not noticed
// here.
void ReadRow(const RowCells& cells, Enhance_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(up_type), COLUMN(effect), COLUMN(cost));
}

void ReadRow(const RowCells& cells, RewardEnhance_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(enhance_lv), COLUMN(reward_card_types), COLUMN(reward_card_count));
}

void ReadRow(const RowCells& cells, RewardProgress_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(map_id), COLUMN(wave_num), COLUMN(reward_gold), COLUMN(reward_card_types),
               COLUMN(reward_card_count));
}

void ReadRow(const RowCells& cells, Layouts_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(layout_group), COLUMN(base_pos_player), COLUMN(base_pos_enemy),
               COLUMN(resource_pos_list), COLUMN(building_pos_list));
}

void ReadRow(const RowCells& cells, BuildingRarity_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(init_price), COLUMN(priority), COLUMN(weight_rarity_1), COLUMN(weight_rarity_2),
               COLUMN(weight_rarity_3), COLUMN(weight_rarity_4));
}

void ReadRow(const RowCells& cells, AIFormation_Entity& row) {
    cells.Read(COLUMN(id), COLUMN(weight), COLUMN(reroll_protect), COLUMN(arena), COLUMN(card1), COLUMN(card2),
               COLUMN(card3), COLUMN(card4), COLUMN(card5), COLUMN(card1_weight), COLUMN(card2_weight),
               COLUMN(card3_weight), COLUMN(card4_weight), COLUMN(card5_weight), COLUMN(move201_weight),
               COLUMN(move202_weight), COLUMN(move205_weight), COLUMN(move206_weight), COLUMN(move207_weight));
}

#undef COLUMN

// Sizing the list first gives each row its final place before its fields are bound by reference.
// Row n of the file becomes `Data[n]`, so an index into the table also finds the row in the file.
template <class Row>
void ReadRows(const CsvTable& file, Table<Row>& table) {
    table.Data.resize(file.RowCount());
    for (std::size_t row = 0; row < file.RowCount(); ++row) ReadRow(RowCells(file, row), table.Data[row]);
}

}  // namespace

TableSet LoadTables(const std::filesystem::path& folder, void (*furtherCheck)(const TableSet&)) {
    TableSet tables;
    std::map<std::string, CsvTable> files;
    tables.ForEachTable([&](auto& table) {
        // For the table named "Units" this reads Units.csv in `folder`. The name is also the map's
        // key, so it must be unique: `emplace` keeps the first file under a name that comes twice.
        files.emplace(table.name, CsvTable::Read(folder / (std::string(table.name) + ".csv")));
        ReadRows(files.at(table.name), table);
    });
    try {
        // Runs only after all tables are filled, since the checks compare tables with each other.
        // `furtherCheck` comes second and can therefore build on what `CheckTables` has
        // established.
        CheckTables(tables);
        if (furtherCheck) furtherCheck(tables);
    } catch (const TableFault& fault) {
        // A fault knows only names and a row, so the kept file adds the rest of the message.
        // `fault.table` must be a table's `name`, or `at` throws `std::out_of_range` instead.
        files.at(fault.table).Fail(fault.row, fault.column, fault.what());
    }
    return tables;
}
