#pragma once

#include <string>

struct Units_Entity;

/// The addresses of a card's pictures. Its frame's is `RarityTable::FrameAddress`.
namespace CardArt {

std::string PortraitAddress(const Units_Entity& card);
std::string FullBodyAddress(const Units_Entity& card);
std::string BondIconAddress(int cardId);
std::string SkillIconAddress(const std::string& icon);

}  // namespace CardArt
