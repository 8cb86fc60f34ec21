#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"

struct GlyphSprite {
    Sprite sprite;
    Rect bounds;  ///< In ems, from the pen.
};

/// Rasterises a glyph the first time that it is drawn and keeps it for the run. None for a glyph without ink.
const GlyphSprite* FindGlyphSprite(GlyphId glyph);
