#pragma once

/// Registers "Lineup", a scene that no player sees: every soldier side by side, the squad's in front and the enemy's
/// behind, under the raid's light and from the board's angle. `playtest --scene Lineup` takes its picture, and
/// "LineupBack" shows their backs, as a squad is mostly seen in a fight.
void RegisterLineup();
