#pragma once

#include "content/widgets/Basics.h"

/// Coloured paper that flutters down the whole page for as long as it is shown.
void Confetti(Holder page);
