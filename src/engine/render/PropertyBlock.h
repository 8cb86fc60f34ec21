#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Named values that one renderer hands to its material's shader, leaving the material itself alone.
class PropertyBlock {
public:
    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }

    /// A value that was never set is zero.
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }

    bool IsEmpty() const { return properties_.empty(); }
    void Clear() { properties_.clear(); }

private:
    struct Property {
        std::string name;
        Vec4 value;
    };

    std::vector<Property> properties_;
};
