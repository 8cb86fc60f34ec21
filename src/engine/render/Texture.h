#pragma once

#include "engine/render/Bitmap.h"

/// A picture that code paints and a material shows. Pixel (0, 0) is its bottom left.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    Texture(int width, int height, Wrap wrap = Wrap::Clamp) : pixels_(width, height), wrap_(wrap) {}

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    Wrap GetWrap() const { return wrap_; }

    /// A pixel outside the texture is ignored.
    void SetPixel(int x, int y, Color color) {
        if (Contains(x, y)) pixels_.At(x, y) = Pixel::From(color);
    }
    Color GetPixel(int x, int y) const { return (Contains(x, y) ? pixels_.At(x, y) : Pixel{}).ToColor(); }

    /// Shows what was painted, from the next drawn frame on.
    void Apply() { ++revision_; }
    /// How often it was applied.
    int Revision() const { return revision_; }
    /// The bottom row comes first.
    const Bitmap& Pixels() const { return pixels_; }

private:
    bool Contains(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }

    Bitmap pixels_;
    Wrap wrap_;
    int revision_ = 0;
};
