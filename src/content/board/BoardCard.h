#pragma once

#include "engine/scene/Template.h"

/// A soldier card as it stands on the board, for any of the soldiers.
Template BoardCardTemplate();
