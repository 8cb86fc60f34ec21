#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

/// A map as the log shows it: "1:3,5:2,".
inline std::string PairsText(const OrderedMap<int, int>& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) text += std::to_string(key) + ":" + std::to_string(value) + ",";
    return text;
}
