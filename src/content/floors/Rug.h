#pragma once

#include "engine/core/Color.h"

class SceneObject;

enum class RugPattern { Crest, Oblong, Round, Hazard, Atom };

/// The carpet or the markings in the middle of a room.
struct Rug {
    RugPattern pattern = RugPattern::Oblong;
    Color field;
    Color border;
};

void AddRug(SceneObject& parent, const Rug& rug);
