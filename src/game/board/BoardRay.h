#pragma once

#include <optional>

#include "engine/physics/Physics.h"

/// What the pointer is over while a card is dragged: a slot, or the plane around the board.
std::optional<RayHit> CastAtBoard(Vec2 screenPoint, float reach);
