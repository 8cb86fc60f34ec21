#pragma once

class View_GamePage;

/// Builds Sell, Recruit and Start along the foot of the HUD, and wires the page to them.
void AddBottomBar(View_GamePage& hud);
