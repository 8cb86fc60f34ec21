#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// Up to 32 named layers sort scene objects for queries and contacts. The first three always exist.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;        ///< "Default"
inline constexpr int kIgnoreRaycast = 1;  ///< "Ignore Raycast"
inline constexpr int kUI = 2;             ///< "UI"

/// The layer of that name, added if it is new.
int Define(std::string_view name);
/// -1 when no layer has that name.
int Find(std::string_view name);
/// Throws when no layer has that name.
int Get(std::string_view name);

}  // namespace Layers

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    /// An index of -1, that of a missing layer, adds nothing.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= layer >= 0 ? 1U << layer : 0;
        return mask;
    }
    /// Throws for an unknown name.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of({layer}).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers = ~LayerMask{};
/// What a query hits unless it says otherwise.
inline constexpr LayerMask kRaycastLayers = ~LayerMask::Of({Layers::kIgnoreRaycast});
