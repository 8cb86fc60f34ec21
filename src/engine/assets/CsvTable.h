#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A table of comma-separated values under a header row of column names, as a spreadsheet writes it.
/// Every fault is a `FatalError` that names the file, the row as a spreadsheet counts it, and the column.
class CsvTable {
public:
    /// Stands for the header row in `Fail`; the rows below it count from 0.
    static constexpr std::size_t kHeader = static_cast<std::size_t>(-1);

    static CsvTable Read(const std::filesystem::path& file);

    /// `name` stands for the file in messages, a long path cut in its middle.
    CsvTable(std::string_view name, std::string_view text);

    const std::vector<std::string>& Columns() const { return header_.cells; }
    std::size_t RowCount() const { return rows_.size(); }

    const std::string& Text(std::size_t row, std::string_view column) const;
    int Int(std::size_t row, std::string_view column) const;
    float Float(std::size_t row, std::string_view column) const;

    /// Reports a fault in a cell; `row` may be `RowCount()`, for a row that is missing.
    [[noreturn]] void Fail(std::size_t row, std::string_view column, std::string_view reason) const;

private:
    struct Row {
        int number = 1;
        std::vector<std::string> cells;
    };
    class Parser;

    void CheckHeader() const;
    void CheckWidth(std::size_t row) const;
    int NumberOf(std::size_t row) const;
    std::string ColumnName(std::size_t index) const;
    [[noreturn]] void FailAt(int rowNumber, std::string_view column, std::string_view reason) const;

    std::string name_;
    Row header_;
    std::vector<Row> rows_;
};
