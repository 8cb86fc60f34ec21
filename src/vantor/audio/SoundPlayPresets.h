#pragma once

#include "engine/audio/SoundOptions.h"

namespace Vantor::inline Common {

/// The usual options for each track, fresh on every read.
class SoundPlayPresets {
public:
    static SoundOptions Music();
    static SoundOptions UI();
    /// Fades out within 50 units of the camera; the caller sets its position.
    static SoundOptions Sfx();
};

}  // namespace Vantor::inline Common
