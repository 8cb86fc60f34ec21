/*
 * Reads numbers from cells that hold a list with `kSeparator` between the items. `Ints` and
 * `Floats` convert the whole cell and throw `std::invalid_argument` at the first item that is no
 * number, while `FloatAt` converts one item without building a list.
 */
#include "game/data/tables/ListCell.h"

#include <stdexcept>

#include "engine/core/Excerpt.h"
#include "engine/core/NumberText.h"

namespace ListCell {
namespace {

template <class Number>
std::vector<Number> ParseAll(std::string_view cell, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    // An empty cell is a list without items, not a list with one empty item that would fail to
    // parse.
    if (cell.empty()) return numbers;
    for (const std::string& item : Split(cell, kSeparator)) numbers.push_back(parse(item));
    return numbers;
}

}  // namespace

int Int(std::string_view item) {
    if (const auto number = ParseInt(item)) return *number;
    throw std::invalid_argument(Formatted("{} is not a whole number", Quoted(item)));
}

float Float(std::string_view item) {
    if (const auto number = ParseFloat(item)) return *number;
    throw std::invalid_argument(Formatted("{} is not a number", Quoted(item)));
}

std::vector<int> Ints(std::string_view cell) {
    return ParseAll(cell, Int);
}
std::vector<float> Floats(std::string_view cell) {
    return ParseAll(cell, Float);
}

float FloatAt(std::string_view cell, int index) {
    std::string_view rest = cell;
    // Each pass cuts off one item and its separator, so index 2 takes two passes. A negative index
    // never equals `i`; it runs out of separators and throws like one that is too large.
    for (int i = 0; i != index; ++i) {
        const size_t end = rest.find(kSeparator);
        if (end == std::string_view::npos) throw std::out_of_range(Formatted("{} has no item {}", Quoted(cell), index));
        rest.remove_prefix(end + 1);
    }
    // For the last item `find` gives `npos`, and `substr` then takes all that is left.
    return Float(rest.substr(0, rest.find(kSeparator)));
}

}  // namespace ListCell
