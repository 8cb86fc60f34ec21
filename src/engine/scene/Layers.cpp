/*
 * Numbers layers by their place in one shared list of names. Define only appends, so an index once
 * given out keeps its meaning; the first new name gets 3. Get and LayerMask::Named turn a failed
 * Find into an exception.
 */
#include "engine/scene/Layers.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace {

struct LayerTable {
    // The order must match kDefault, kIgnoreRaycast and kUI.
    std::vector<std::string> names{"Default", "Ignore Raycast", "UI"};
};

}  // namespace

int Layers::Define(std::string_view name) {
    if (const int known = Find(name); known >= 0) return known;
    auto& names = Service<LayerTable>().names;
    // Index 32 would have no bit in a LayerMask.
    if (names.size() == kCount) throw std::length_error("no room for the layer " + std::string(name));
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

int Layers::Find(std::string_view name) {
    const auto& names = Service<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int Layers::Get(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw std::out_of_range("there is no layer named " + std::string(name));
    return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const auto name : names) mask = mask | Of({Layers::Get(name)});
    return mask;
}
