/*
 * Reads a whole file into memory, drops a byte order mark and lets Parser turn libcsv's callbacks
 * into a header and rows. The constructor then checks that the column names exist and differ, and
 * that each row is as wide as the header. Text relies on this when it uses a position in the
 * header as an index into a row. Int and Float convert the cell again on each call. Faults in
 * parsing, shape and conversion end in FailAt, which builds the message.
 */
#include "engine/assets/CsvTable.h"

#include <csv.h>
#include <fmt/core.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Excerpt.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Bytes by which the parser's buffer grows while a cell outgrows it. Its own 128 would copy a cell of megabytes
/// thousands of times over.
constexpr std::size_t kCellGrowth = std::size_t{64} << 10;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole cell must be the number: "12abc" stops short of the end, an empty cell is an
    // error, and "inf" parses as a float but is not finite.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// With or without its mark, as spreadsheets save "Unicode text": either way every other byte of a header is 0.
bool IsUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    // A header that starts with "id" has the bytes i, 0 or 0, i here, depending on the byte order.
    return text.size() >= 2 && (text[0] == '\0' || text[1] == '\0');
}

/// The message for a table that could not be opened, with the `openError` that the system gave.
std::string WhyUnread(const std::filesystem::path& file, int openError) {
    namespace fs = std::filesystem;
    // Passed so that the checks below report no error by throwing; what it holds is ignored, and a
    // failed check counts as "no".
    std::error_code unknown;
    const std::string name = ShortPath(file.string());
    if (fs::is_directory(file, unknown)) return name + ": this is a folder, where the table should be";
    const fs::path folder = file.parent_path();
    // A bare file name has an empty parent path, which is_directory would deny although the
    // current folder exists.
    if (!folder.empty() && !fs::is_directory(folder, unknown)) {
        const bool isFile = fs::exists(folder, unknown);
        return fmt::format("{}: {}, where {} should be", ShortPath(folder.string()),
                           isFile ? "this is a file, not a folder" : "there is no such folder",
                           file.filename().string());
    }
    if (!fs::exists(file, unknown)) return name + ": there is no such table";
    return fmt::format("{}: the table cannot be read: {}", name, std::generic_category().message(openError));
}

}  // namespace

/// Fills a table's header and rows from libcsv's callbacks, leaving out blank rows.
class CsvTable::Parser {
public:
    explicit Parser(CsvTable& table) : table_(table) {
        // The strict flags make a stray quote, or one still open at the end, an error.
        // CSV_REPALL_NL reports the ends of blank lines too, which the row numbers depend on.
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
        csv_set_blk_size(&parser_, kCellGrowth);
    }
    ~Parser() { csv_free(&parser_); }

    void Parse(std::string_view text) {
        // csv_parse returns the bytes it took, so fewer than the size means that it stopped at an
        // error. csv_fini then hands over a last row that has no line end. On a fault, row_ is the
        // unfinished row, and its cell count is the index of the cell being read.
        const bool parsed = csv_parse(&parser_, text.data(), text.size(), OnCell, OnRowEnd, this) == text.size() &&
                            csv_fini(&parser_, OnCell, OnRowEnd, this) == 0;
        if (!parsed) table_.FailAt(row_.number, table_.ColumnName(row_.cells.size()), "a stray or unclosed quote");
    }

private:
    static void OnCell(void* text, std::size_t length, void* self) {
        // Copied, because the parser reuses its buffer for the next cell.
        static_cast<Parser*>(self)->row_.cells.emplace_back(std::string_view(static_cast<char*>(text), length));
    }

    static void OnRowEnd(int terminator, void* self) { static_cast<Parser*>(self)->EndRow(terminator); }

    void EndRow(int terminator) {
        // A CR LF pair arrives as two calls, and the second must not count as a row. In
        // "a\r\n\r\nb" the first pair ends row 1, the second ends the blank row 2, and b is on row
        // 3.
        const bool sameLineEnd = std::exchange(lastTerminator_, terminator) == '\r' && terminator == '\n';
        if (sameLineEnd && row_.cells.empty()) return;

        // The number moves on before a blank row is dropped below, so messages still count it.
        Row row = std::exchange(row_, Row{row_.number + 1, {}});
        if (std::ranges::all_of(row.cells, &std::string::empty)) return;
        if (table_.header_.cells.empty()) {
            table_.header_ = std::move(row);
        } else {
            table_.rows_.push_back(std::move(row));
        }
    }

    CsvTable& table_;
    csv_parser parser_{};
    Row row_;
    int lastTerminator_ = 0;
};

CsvTable CsvTable::Read(const std::filesystem::path& file) {
    std::ifstream stream;
    std::error_code unknown;
    // A folder opens as a stream that reads nothing.
    if (!std::filesystem::is_directory(file, unknown)) stream.open(file, std::ios::binary);
    // For a folder errno says nothing about it, but WhyUnread settles that case before it uses the
    // error.
    if (!stream.is_open()) throw FatalError(WhyUnread(file, errno));
    std::ostringstream text;
    text << stream.rdbuf();
    return {file.string(), text.view()};
}

CsvTable::CsvTable(std::string_view name, std::string_view text) : name_(ShortPath(name)) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (IsUtf16(text)) {
        throw FatalError(fmt::format("{}: the table is written in UTF-16; save it as CSV in UTF-8", name_));
    }
    Parser(*this).Parse(text);
    CheckHeader();
    for (std::size_t row = 0; row < rows_.size(); ++row) CheckWidth(row);
}

const std::string& CsvTable::Text(std::size_t row, std::string_view column) const {
    const auto found = std::ranges::find(Columns(), column);
    if (found == Columns().end()) Fail(kHeader, column, "the column is missing");
    // A row out of range, kHeader included, makes at() throw std::out_of_range rather than a
    // FatalError.
    return rows_.at(row).cells[static_cast<std::size_t>(found - Columns().begin())];
}

int CsvTable::Int(std::size_t row, std::string_view column) const {
    if (const auto number = ParseNumber<int>(Text(row, column))) return *number;
    Fail(row, column, fmt::format("{} is not a whole number", Quoted(Text(row, column))));
}

float CsvTable::Float(std::size_t row, std::string_view column) const {
    if (const auto number = ParseNumber<float>(Text(row, column))) return *number;
    Fail(row, column, fmt::format("{} is not a number", Quoted(Text(row, column))));
}

void CsvTable::Fail(std::size_t row, std::string_view column, std::string_view reason) const {
    FailAt(NumberOf(row), column, reason);
}

void CsvTable::CheckHeader() const {
    if (Columns().empty()) Fail(kHeader, ColumnName(0), "the header row is missing");
    std::unordered_set<std::string_view> seen;
    for (const std::string& column : Columns()) {
        if (!seen.insert(column).second) Fail(kHeader, column, "the column appears twice");
    }
}

void CsvTable::CheckWidth(std::size_t row) const {
    const std::size_t width = rows_[row].cells.size();
    if (width < Columns().size()) Fail(row, ColumnName(width), "the cell is missing");
    if (width > Columns().size()) Fail(row, ColumnName(Columns().size()), "the row has more cells than the header");
}

int CsvTable::NumberOf(std::size_t row) const {
    if (row == kHeader) return header_.number;
    if (row < rows_.size()) return rows_[row].number;
    // A missing row gets the number after the last one: if the last row is number 5, RowCount() is
    // reported as row 6.
    return (rows_.empty() ? header_ : rows_.back()).number + 1;
}

std::string CsvTable::ColumnName(std::size_t index) const {
    // Past the header's end a column goes by its position from 1, so index 3 becomes "4".
    return index < Columns().size() ? Columns()[index] : std::to_string(index + 1);
}

void CsvTable::FailAt(int rowNumber, std::string_view column, std::string_view reason) const {
    // A column is named as the header names it, which may be any text at all.
    const std::string_view name = CutToLength(column, kExcerptLength);
    // The sizes compared are those before Printable, so the ellipsis appears only when something
    // was cut off.
    throw FatalError(fmt::format("{}, row {}, column {}{}: {}", name_, rowNumber, Printable(name),
                                 name.size() < column.size() ? "…" : "", reason));
}
