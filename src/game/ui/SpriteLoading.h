#pragma once

#include <string>

#include "engine/core/Ref.h"

class Image;

/// Puts a sprite into an image when it arrives. If none does, the image keeps the one it has, and
/// `errorPrefix`, if given, is logged before the address.
void LoadSpriteInto(Ref<Image> image, const std::string& address, const char* errorPrefix = nullptr);

/// For an image whose last sprite would mislead: if none arrives, it is left empty.
void ReplaceSprite(Ref<Image> image, const std::string& address);
