#pragma once

#include <string>

#include "engine/core/Ref.h"

class Image;
struct Units_Entity;

/// The addresses of a card's pictures. Its frame's is `RarityTable::FrameAddress`.
namespace CardArt {

std::string PortraitAddress(const Units_Entity& card);
std::string BondIconAddress(int cardId);
std::string SkillIconAddress(const std::string& icon);

}  // namespace CardArt

/// Puts a sprite into an image when it arrives. If none does, the image keeps the one it has, and
/// `errorPrefix`, if given, is logged before the address.
void LoadSpriteInto(Ref<Image> image, const std::string& address, const char* errorPrefix = nullptr);
