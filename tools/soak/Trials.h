#pragma once

#include <cstdint>
#include <filesystem>

#include "playtest/bot/Campaign.h"

/// The ways in which the game is tried. A trial follows from its seed, says what it does on standard output, and throws
/// when the game fails it.
namespace Trials {

/// A campaign from a new save. On even seeds the random player, who would never get far, takes over a sensible one's.
void PlayCampaign(std::uint32_t seed, PlayerKind player, int matches);

/// A campaign that is killed again and again, mostly in or near a frame that saves.
void Kill(std::uint32_t seed, int kills);

/// One injury to the tables or to a copy of the save in `soundSave`, and then a start.
void Damage(std::uint32_t seed, const std::filesystem::path& soundSave);
/// Makes such a save: some matches old, with its backup.
void MakeSoundSave(const std::filesystem::path& folder);

/// The same match twice, undrawn and with every `drawEvery`th frame drawn.
void Replay(std::uint32_t seed, int drawEvery);

}  // namespace Trials
