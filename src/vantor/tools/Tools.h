#pragma once

// Every member of `Vantor::Tools`. Prefer the one header that you need.

#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/CanvasTools.h"
#include "vantor/tools/GeometryTools.h"
#include "vantor/tools/ObjectTools.h"
#include "vantor/tools/TimeTools.h"
