#pragma once

#include "engine/core/Geometry.h"

/// Where the picture lies in a window of any shape: as large as the window allows, in its middle, and no narrower nor
/// wider than the portraits that the game is laid out for. Black bars fill the rest.
struct WindowFit {
    static constexpr float kNarrowestAspect = 9.0F / 21;
    static constexpr float kWidestAspect = 3.0F / 4;

    /// For a window of that many pixels.
    static WindowFit Within(Vec2i window) {
        const Vec2i picture =
            glm::round(glm::min(Vec2(window), Vec2(window.y * kWidestAspect, window.x / kNarrowestAspect)));
        return {window, picture, (window - picture) / 2};
    }

    Vec2i window;
    Vec2i picture;
    Vec2i origin;  ///< The picture's bottom left corner in the window.

    Vec2 ToPicture(Vec2 windowPixel) const { return windowPixel - Vec2(origin); }
    Vec2 ToWindow(Vec2 picturePixel) const { return picturePixel + Vec2(origin); }
    /// From a point given as shares of the window's width and height.
    Vec2 FromWindowShares(Vec2 shares) const { return ToPicture(shares * Vec2(window)); }
    Vec2 WindowSharesOf(Vec2 picturePixel) const { return ToWindow(picturePixel) / Vec2(window); }
};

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

    /// The window in which the picture lies.
    static const WindowFit& Fit() { return fit_; }

    /// Also makes all of it safe, and the window just as large.
    static void SetSize(Vec2i size) {
        size_ = glm::max(size, 1);
        safeArea_ = {{}, Size()};
        fit_ = {size_, size_, {}};
    }
    /// The picture then takes the part of the window's pixels that the fit gives it.
    static void FitInto(Vec2i window) {
        const WindowFit fit = WindowFit::Within(window);
        SetSize(fit.picture);
        fit_ = fit;
    }
    static void SetSafeArea(Rect area) { safeArea_ = area; }

private:
    static inline Vec2i size_ = kDefaultSize;
    static inline Rect safeArea_{{}, kDefaultSize};
    static inline WindowFit fit_{kDefaultSize, kDefaultSize, {}};
};
