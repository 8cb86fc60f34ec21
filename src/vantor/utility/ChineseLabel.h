#pragma once

#include <string_view>

namespace Vantor::inline Common {

/// The heading under which a tool would list a field. It has no effect while the game runs.
struct ChineseLabel {
    constexpr explicit ChineseLabel(std::string_view text) : header(text) {}

    std::string_view header;
};

}  // namespace Vantor::inline Common
