/*
 * Loads and saves pictures and prepares their pixels by flipping, premultiplying, halving and
 * padding. The rows lie in one block without gaps, so files are read and written as a whole.
 * Halving averages each channel by itself, so hidden colours of transparent pixels bleed in unless
 * Premultiply ran first.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kChannels = sizeof(Pixel);

std::uint8_t Scale(std::uint8_t value, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 100, and alpha 255 changes nothing.
    return (value * alpha + 127) / 255;
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
        // Adding 2 rounds halves up: 0, 0, 1 and 1 give 1.
        return (a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4;
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // Asking for kChannels makes the loader convert files with fewer channels, so the copy below
    // fits.
    stbi_uc* bytes = stbi_load(file.c_str(), &width, &height, nullptr, kChannels);
    if (!bytes) return std::nullopt;
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.Data()), bytes, bitmap.pixels_.size() * kChannels);
    stbi_image_free(bytes);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), width_, height_, kChannels, Data(), width_ * kChannels) != 0;
}

void Bitmap::FlipVertically() {
    // Stops at half the height, as going on would swap the rows back; an odd middle row stays.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
}

void Bitmap::Premultiply() {
    for (Pixel& p : pixels_) p = {Scale(p.r, p.a), Scale(p.g, p.a), Scale(p.b, p.a), p.a};
}

Bitmap Bitmap::Halved() const {
    // Rounds up: width 5 gives 3, and the last column averages column 4 with itself.
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const int below = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int right = std::min(2 * x + 1, width_ - 1);
            half.At(x, y) = Mean(At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below));
        }
    }
    return half;
}

Bitmap Bitmap::Padded(int margin, int width, int height) const {
    Bitmap padded(width, height);
    // Without pixels there is no edge to repeat, and the clamps would get an upper bound of -1.
    if (pixels_.empty()) return padded;
    for (int y = 0; y < height; ++y) {
        // Margins repeat the nearest edge: with margin 2, rows 0 to 2 all read row 0.
        const int row = std::clamp(y - margin, 0, height_ - 1);
        for (int x = 0; x < width; ++x) padded.At(x, y) = At(std::clamp(x - margin, 0, width_ - 1), row);
    }
    return padded;
}
