#pragma once

#include <string>
#include <string_view>
#include <vector>

class Sprite;

/// The sprites that the build drew from assets/sprites. They live for the whole run.
namespace SpriteLibrary {

/// The sprite at "Assets/Arts/UI/Textures/<Folder>/<Name>.png", or none.
const Sprite* Find(std::string_view address);
/// The sprite called "<Folder>/<Name>". A missing one logs an error and gives none.
const Sprite* Named(std::string_view name);
std::vector<std::string> Addresses();

}  // namespace SpriteLibrary
