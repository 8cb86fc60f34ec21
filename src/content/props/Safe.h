#pragma once

#include "engine/scene/Template.h"

/// The safe of a cash room, which bursts open when it has been shot enough.
Template SafeTemplate();
