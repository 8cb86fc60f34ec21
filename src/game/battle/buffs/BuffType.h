/*
 * Names the kinds of buff; a new kind needs an entry in the name table too.
 */
#pragma once

#include "engine/core/EnumNames.h"

enum class BuffType { None, Stun, Palsy, Frost, Vine, Freeze };

constexpr auto EnumNames(BuffType) {
    using enum BuffType;
    return std::array{Named{None, "None"},   Named{Stun, "Stun"}, Named{Palsy, "Palsy"},
                      Named{Frost, "Frost"}, Named{Vine, "Vine"}, Named{Freeze, "Freeze"}};
}
