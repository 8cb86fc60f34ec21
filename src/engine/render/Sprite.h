#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// The edges of a nine-slice sprite that keep their size when it stretches, in its pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom == 0; }
};

/// A picture for the `DrawList`. Its size is known at once; its pixels are read, and packed into the
/// atlas, only when it is first drawn. It must outlive the frame in which it is drawn.
class Sprite {
public:
    Sprite(std::filesystem::path pngFile, int width, int height, SpriteBorder border = {});
    explicit Sprite(Bitmap pixels, SpriteBorder border = {});

    /// A glyph for `DrawList::AddGlyph`: a byte a pixel, top row first, 128 on the contour, more inside.
    static Sprite FromDistanceField(int width, int height, std::span<const std::uint8_t> distances);

    static const Sprite& White();
    /// A white disc with a crisp edge.
    static const Sprite& Disc();
    /// A white spot that fades out towards its edge.
    static const Sprite& Glow();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }
    const SpriteBorder& Border() const { return border_; }

    /// Names these pixels for the whole run; ids are small and dense.
    std::uint32_t Id() const { return id_; }
    /// An unreadable file logs an error and gives a clear picture.
    Bitmap LoadPixels() const;

    /// The same picture drawn at half the width and height, which a small screen may read in place of the full one.
    void SetHalfSizeFile(std::filesystem::path pngFile) { halfFile_ = std::move(pngFile); }
    bool HasHalfSize() const { return !halfFile_.empty(); }
    Bitmap LoadHalfSizePixels() const;

private:
    std::uint32_t id_;
    int width_;
    int height_;
    SpriteBorder border_;
    std::filesystem::path file_;
    std::filesystem::path halfFile_;
    Bitmap pixels_;
};
