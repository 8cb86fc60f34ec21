#pragma once

#include "engine/scene/Component.h"

/// Marks a trigger that waits for the squad. It does nothing itself.
class PlayerDetector : public Component {};
