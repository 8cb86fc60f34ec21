#pragma once

#include "content/widgets/Basics.h"

class UI_CardCatalogCell;

inline constexpr Vec2 kCatalogCellSize{236, 352};

/// A card over its progress bar, of `kCatalogCellSize`. Its menu hangs out below it. `Copy` can copy it.
UI_CardCatalogCell& CatalogCell(Holder parent);
