#pragma once

#include "engine/scene/Component.h"

/// The frame-rate counter of test builds.
class FpsText : public Component {};  // PENDING
