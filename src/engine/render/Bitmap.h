#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Color.h"

/// A colour packed as the GPU reads it.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
    bool operator==(const Pixel&) const = default;

private:
    /// Clamped first, so adding a half rounds to nearest without a call into the maths library.
    static std::uint8_t Byte(float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
    }
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }

    void FlipVertically();
    /// Multiplies the colours by alpha, after which filtering leaves no dark fringes.
    void Premultiply();
    /// Half the width and height, rounded up, each pixel the mean of four.
    Bitmap Halved() const;
    /// A copy of the given size with this picture `margin` from its top left, its edges repeated outward.
    Bitmap Padded(int margin, int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};
