#pragma once

#include "engine/core/Geometry.h"

/// The picture that the player sees, in pixels from its bottom left corner. The host keeps it up to date.
class Screen {
public:
    static constexpr Vec2i kDefaultSize{540, 960};

    static int Width() { return size_.x; }
    static int Height() { return size_.y; }
    static Vec2 Size() { return size_; }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea() { return safeArea_; }

    /// Also makes all of it safe.
    static void SetSize(Vec2i size) {
        size_ = glm::max(size, 1);
        safeArea_ = {{}, Size()};
    }
    static void SetSafeArea(Rect area) { safeArea_ = area; }

private:
    static inline Vec2i size_ = kDefaultSize;
    static inline Rect safeArea_{{}, kDefaultSize};
};
