#pragma once

#include <string>

namespace Vantor::inline Common::Format {

/// "2" for a value within 0.001 of a whole number, else one decimal: "2.5".
std::string FormatFloat(float value);
/// " 999 ", " 1.50 k", " 2.00 m" and so on.
std::string NumToKMB(float num);
/// 0.25 gives "25%".
std::string FormatPercentage(float value);

}  // namespace Vantor::inline Common::Format
