/*
 * Keeps each name at most once in a small list searched from the front: setting a known name
 * overwrites its value, and a new name is appended.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>

void PropertyBlock::SetVector(std::string_view name, Vec4 value) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    if (found != properties_.end()) {
        found->value = value;
    } else {
        properties_.push_back({std::string(name), value});
    }
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? Vec4(0) : found->value;
}
