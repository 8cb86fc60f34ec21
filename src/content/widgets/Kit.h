#pragma once

// All that a page is built from.

#include "content/Theme.h"
#include "content/widgets/Basics.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Canvases.h"
#include "content/widgets/Containers.h"
#include "content/widgets/Flourishes.h"
#include "content/widgets/Gauges.h"
#include "content/widgets/Popup.h"
