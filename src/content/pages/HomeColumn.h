#pragma once

#include "content/widgets/Basics.h"
#include "engine/ui/Canvas.h"

/// Canvas units: a phone's page.
inline constexpr float kColumnWidth = CanvasScaling::kPageSize.x;

/// Hides the base behind a page, and returns the column between `top` and `bottom` that the page fills. On a wide
/// screen the column keeps a phone's width.
SceneObject& HomeColumn(SceneObject& page, float top, float bottom);
/// The column between the top bar and the tab bar. It slides in whenever its page is shown.
SceneObject& TabColumn(SceneObject& page);
