#pragma once

#include <string_view>
#include <vector>

/// Reads table cells that hold a list, such as "10|20|30". An empty cell has no items.
/// An item that is no number throws `std::invalid_argument`; the cells that the game reads are checked at load.
namespace ListCell {

inline constexpr char kSeparator = '|';

int Int(std::string_view item);
float Float(std::string_view item);

std::vector<int> Ints(std::string_view cell);
std::vector<float> Floats(std::string_view cell);

/// One item, counted from 0. Allocates nothing, so it may be called for every shot.
float FloatAt(std::string_view cell, int index);

}  // namespace ListCell
