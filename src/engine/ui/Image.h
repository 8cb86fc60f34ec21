#pragma once

#include "engine/ui/Graphic.h"

class Sprite;

enum class ImageFill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite tinted by `color`, or that colour alone. A sprite with a border stretches as nine slices.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageFill fill = ImageFill::Whole;  ///< The round fills start at the top.
    float fillAmount = 1;
    bool keepAspect = false;
    float borderScale = 1;  ///< Canvas units for each pixel of the sprite's border.
    Vec2 tileSize{};        ///< When set, the sprite repeats at this size.
    Vec2 tileOffset{};      ///< Scrolls the tiles.

    void Paint(DrawList& list, Color tint) override;

private:
    Rect Area() const;
    Rect FilledPart(Rect area) const;
};
