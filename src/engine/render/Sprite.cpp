/*
 * Holds a picture either as a file to read on demand or as pixels in memory, and numbers it on
 * construction. The loaders choose between the two by whether a file path is set. The built-in
 * shapes are made on first use and kept for the run.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr int kSpotSize = 64;

std::uint32_t NextId() {
    static std::uint32_t next = 0;
    return next++;
}

/// A white picture whose alpha depends on the distance from its centre, which is 1 at its edge.
Bitmap Spot(float (*alphaAt)(float distance)) {
    Bitmap spot(kSpotSize, kSpotSize);
    for (int y = 0; y < kSpotSize; ++y) {
        for (int x = 0; x < kSpotSize; ++x) {
            // Samples the middle of the pixel: columns 0 and 63 lie at about -0.984 and 0.984.
            const Vec2 offset = (Vec2(x, y) + 0.5F) * (2.0F / kSpotSize) - 1.0F;
            spot.At(x, y) = Pixel::From({1, 1, 1, alphaAt(glm::length(offset))});
        }
    }
    return spot;
}

}  // namespace

Sprite::Sprite(std::filesystem::path pngFile, int width, int height, SpriteBorder border)
    : id_(NextId()), width_(width), height_(height), border_(border), file_(std::move(pngFile)) {}

// Members are initialized in the order of their declaration, so the size is read before `pixels_`,
// declared last, takes the bitmap over.
Sprite::Sprite(Bitmap pixels, SpriteBorder border)
    : id_(NextId()), width_(pixels.Width()), height_(pixels.Height()), border_(border), pixels_(std::move(pixels)) {}

Sprite Sprite::FromDistanceField(int width, int height, std::span<const std::uint8_t> distances) {
    Bitmap field(width, height);
    // Surplus bytes are ignored, and missing ones leave their pixels as the new bitmap had them.
    const std::size_t count = std::min(distances.size(), static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < count; ++i) field.Data()[i] = {255, 255, 255, distances[i]};
    return Sprite(std::move(field));
}

const Sprite& Sprite::White() {
    static const Sprite white(Bitmap(1, 1, Pixel::From(kWhite)));
    return white;
}

const Sprite& Sprite::Disc() {
    // The fade ends at 0.98, short of the outermost pixels, which therefore stay clear.
    static const Sprite disc(Spot([](float distance) { return 1 - glm::smoothstep(0.9F, 0.98F, distance); }));
    return disc;
}

const Sprite& Sprite::Glow() {
    static const Sprite glow(Spot([](float distance) { return 1 - glm::smoothstep(0.0F, 0.98F, distance); }));
    return glow;
}

namespace {

Bitmap LoadPng(const std::filesystem::path& file) {
    if (auto loaded = Bitmap::LoadPng(file)) return std::move(*loaded);
    Log::Error("Cannot read the sprite {}", file.string());
    // This is one pixel, whatever size the sprite was declared with.
    return {1, 1};
}

}  // namespace

// A sprite with a file reads it anew on each call.
Bitmap Sprite::LoadPixels() const {
    return file_.empty() ? pixels_ : LoadPng(file_);
}

// Without a half-size file, the full picture is loaded and scaled down.
Bitmap Sprite::LoadHalfSizePixels() const {
    return HasHalfSize() ? LoadPng(halfFile_) : LoadPixels().Halved();
}
