#pragma once

#include <string>

struct Arena_Entity;

/// The addresses of an arena's pictures.
namespace ArenaArt {

std::string BadgeAddress(const Arena_Entity& arena);
std::string PictureAddress(int arenaId);
/// Behind a reward on the trophy road.
std::string BannerAddress(int arenaId, bool isLit);

}  // namespace ArenaArt
