/*
 * Reads the sprite index once, on the first lookup, into a map from address to sprite, which the
 * lookups then share. The map does not change afterwards, so pointers to its sprites stay valid.
 */
#include "engine/render/SpriteLibrary.h"

#include <fstream>
#include <map>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace {

using SpritesByAddress = std::map<std::string, Sprite, std::less<>>;

std::string AddressOf(std::string_view name) {
    return "Assets/Arts/UI/Textures/" + std::string(name) + ".png";
}

// A line holds the size, four borders, a flag for a half-size file, and the name, which runs to
// the end of the line and may contain spaces. Reading ends at the first line that does not fit. An
// unreadable index gives an empty map.
SpritesByAddress ReadIndex() {
    const std::filesystem::path folder = AssetPaths::Built() / "sprites";
    std::ifstream index(folder / "index.txt");
    if (!index) Log::Error("Cannot read the sprite index in {}", folder.string());

    SpritesByAddress sprites;
    int width = 0;
    int height = 0;
    SpriteBorder border;
    int halved = 0;
    std::string name;
    while (index >> width >> height >> border.left >> border.top >> border.right >> border.bottom >> halved &&
           std::getline(index >> std::ws, name)) {
        // A name listed twice keeps the size and border of its first line.
        Sprite& sprite =
            sprites.try_emplace(AddressOf(name), folder / (name + ".png"), width, height, border).first->second;
        if (halved != 0) sprite.SetHalfSizeFile(folder / (name + ".half.png"));
    }
    return sprites;
}

const SpritesByAddress& Sprites() {
    static const SpritesByAddress sprites = ReadIndex();
    return sprites;
}

}  // namespace

// A miss is silent here; Named logs it.
const Sprite* SpriteLibrary::Find(std::string_view address) {
    const auto found = Sprites().find(address);
    return found == Sprites().end() ? nullptr : &found->second;
}

const Sprite* SpriteLibrary::Named(std::string_view name) {
    const Sprite* sprite = Find(AddressOf(name));
    if (!sprite) Log::Error("There is no sprite {}", name);
    return sprite;
}

// Sorted, since the map is.
std::vector<std::string> SpriteLibrary::Addresses() {
    std::vector<std::string> addresses;
    for (const auto& [address, sprite] : Sprites()) addresses.push_back(address);
    return addresses;
}
