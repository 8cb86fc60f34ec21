/*
 * Turns plain numbers into display text, choosing the rounding, scale and suffix here.
 */
#include "vantor/tools/Format.h"

#include <array>
#include <cmath>

#include "engine/core/NumberText.h"

namespace Vantor::inline Common::Format {

std::string FormatFloat(float value) {
    const bool whole = std::abs(value - std::nearbyint(value)) < 0.001F;
    return whole ? ToShortText(value, 0) : ToFixedText(value, 1);
}

std::string NumToKMB(float num) {
    constexpr std::array kSuffixes{"k", "m", "b", "t", "aa", "ab", "ac", "ad", "ae"};
    constexpr double kStep = 1000;
    // Negative numbers of any size end here too, without a suffix.
    if (num < kStep) return Formatted(" {} ", ToShortText(std::trunc(num), 0));

    std::size_t suffix = 0;
    double divisor = kStep;
    // For 1500000 the divisor ends at 1000000 with "m", giving " 1.50 m". The limit is cast to
    // float because 1e12F lies just below 1e12 and would otherwise show as "1000.00 b".
    for (; suffix + 1 < kSuffixes.size() && num >= static_cast<float>(divisor * kStep); ++suffix) divisor *= kStep;
    return Formatted(" {:.2f} {}", num / divisor, kSuffixes[suffix]);
}

std::string FormatPercentage(float value) {
    return ToShortText(value * 100, 0) + "%";
}

}  // namespace Vantor::inline Common::Format
