#pragma once

/// The saved computer players, who fill the leaderboard and stand in as opponents.
namespace RankNpcs {

/// Whether there are none, or they were made for another arena than the player's.
bool AreStale();

/// Saves a new set, with scores within the player's arena. The top arena has no end of its own: there they stay below
/// `topArenaEnd` if that lies within it, and otherwise spread over a fixed span.
void Generate(int topArenaEnd = 0);

}  // namespace RankNpcs
