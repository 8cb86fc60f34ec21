#pragma once

#include "engine/core/Color.h"

class SceneObject;

/// The dusk that distant things sink into. It is also the raid camera's background, and so the colour of the streets.
inline constexpr Color kCityHaze = Hex(0x212A57);
inline constexpr Color kLitWindow = Hex(0xFFD27A);

/// The roofs and streets far below the enemy building. They stay behind as the squad climbs.
void BuildCity(SceneObject& parent);
