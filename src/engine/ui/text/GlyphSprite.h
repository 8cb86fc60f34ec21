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

/// Rasterises one more of the printable ASCII characters, until all are done. A glyph takes milliseconds, so called
/// once a drawn frame from the start, this spares later pages a stutter.
void PrepareNextGlyph();
/// Whether `PrepareNextGlyph` has done them all.
bool AreGlyphsPrepared();
