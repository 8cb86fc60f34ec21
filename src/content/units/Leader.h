#pragma once

#include "engine/scene/Template.h"

/// The enemy leader, caught among his money bags. He never fights, and nothing can hit him.
Template LeaderTemplate();
