#pragma once

#include <string>
#include <string_view>

/// A card's description, with a skill card's numbers filled in and those of `level` in green.
std::string DescribeCard(int cardId, int level);

/// A skill's factor as a whole percentage: the nearest, since a factor such as 1.05 is held a hair below its value.
int AsPercentage(float factor);

/// Puts `value` into every gap of a description that is marked as `gap`, such as "{a}".
std::string WithGapsFilled(std::string text, std::string_view gap, std::string_view value);
