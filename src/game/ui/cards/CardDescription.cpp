/*
 * Writes a card's text by replacing the marks "{a}" and "{b}" in its table description with lists
 * of one value per level. The numbers come from the constants of the skill nodes, so the text
 * follows the rules used on the board.
 */
#include "game/ui/cards/CardDescription.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "game/board/SkillNodes.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"

namespace {

/// How a description lists one value for each level.
struct ListStyle {
    const char* separator;
    const char* plain;
    const char* current;
};

constexpr ListStyle kNumbers{"/", "{0}", "<color=#58FF5F>{0}</color>"};
constexpr ListStyle kPercentages{" / ", "{0}%", "<color=#58FF5F>{0}%</color>"};

// Levels count from 1 and indices from 0. The values 2, 3 and 4 at level 2 read "2/3/4" with the 3
// in green. A level outside the list leaves every value plain.
std::string Listed(const PerLevel<int>& values, int level, const ListStyle& style) {
    std::string text;
    for (int i = 0; i < std::ssize(values); ++i) {
        if (i > 0) text += style.separator;
        text += Filled(i + 1 == level ? style.current : style.plain, values[i]);
    }
    return text;
}

PerLevel<int> AsPercentages(const PerLevel<float>& factors) {
    PerLevel<int> percentages{};
    std::ranges::transform(factors, percentages.begin(), AsPercentage);
    return percentages;
}

}  // namespace

int AsPercentage(float factor) {
    // Rounding, not truncating, keeps a factor such as 1.05 at 105 even if the product lands just
    // under it.
    return static_cast<int>(std::lround(factor * 100));
}

std::string DescribeCard(int cardId, int level) {
    const std::string& desc = ExcelConfig::Instance().units.At(cardId).desc;
    const auto withGains = [&](const PerLevel<int>& gains, const ListStyle& style) {
        return WithGapsFilled(desc, "{b}", Listed(gains, level, style));
    };
    // Fills "{b}" first and then "{a}" in the result. The steps are counts, so they use `kNumbers`
    // even when the gains are percentages.
    const auto withBoth = [&](const PerLevel<int>& steps, const PerLevel<int>& gains, const ListStyle& style) {
        return WithGapsFilled(withGains(gains, style), "{a}", Listed(steps, level, kNumbers));
    };
    switch (cardId) {
        case CardIds::kSpeedUp:
            return withBoth(Node_Move_SpeedUp::Steps, AsPercentages(Node_Move_SpeedUp::Accelerates), kPercentages);
        case CardIds::kJump:
            return withBoth(Node_Move_Jump::Steps, AsPercentages(Node_Move_Jump::Accelerates), kPercentages);
        case CardIds::kDouble: return withGains(Node_Move_Double::DoubleExtraEnergys, kPercentages);
        case CardIds::kClone: return withBoth(Node_Move_Clone::Steps, Node_Move_Clone::ExtraEnergies, kNumbers);
        case CardIds::kPower: return withBoth(Node_Move_Power::Steps, Node_Move_Power::Energies, kNumbers);
        // A card without a case here gets its description unchanged.
        default: return desc;
    }
}

std::string WithGapsFilled(std::string text, std::string_view gap, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contained the gap would not be
    // filled again. In "x{a}y{a}" with "12", the first gap is found at 1 and the next at 4. The
    // gap must not be empty.
    for (auto at = text.find(gap); at != std::string::npos; at = text.find(gap, at + value.size())) {
        text.replace(at, gap.size(), value);
    }
    return text;
}
