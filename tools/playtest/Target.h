#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

class SceneObject;

/// Something on the screen to wait for or to press.
class Target {
public:
    /// From a script's wording: the end of an object's path, a visible text in double quotes, or `x,y` as fractions
    /// of the screen from its bottom left. Throws `UsageError` when it is none of them.
    Target(std::string wording);
    Target(const char* wording) : Target(std::string(wording)) {}

    static Target Text(const std::string& text) { return '"' + text + '"'; }
    /// A point in screen pixels.
    static Target At(Vec2 pixel);

    /// Where it shows now, in screen pixels. Of several, the first that nothing covers is taken, else the first.
    std::optional<Vec2> Locate() const;

    const std::string& Wording() const { return wording_; }

private:
    bool Names(const SceneObject& object) const;

    std::string wording_;
    std::optional<std::string> text_;
    std::optional<Vec2> fractions_;
};
