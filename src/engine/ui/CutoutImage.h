#pragma once

#include <vector>

#include "engine/ui/Image.h"

/// A flat colour with holes in it, to dim all but what the player should look at. The holes change only the picture.
class CutoutImage : public Image {
public:
    struct Hole {
        Ref<UiRect> rect;        ///< Cuts while its object is active.
        float cornerRadius = 0;  ///< Half its size or more makes a square hole a circle.
    };

    std::vector<Hole> holes;

    void Paint(DrawList& list, Color tint) override;

private:
    struct Cut {
        Rect area;
        float cornerRadius;
    };

    void FindCuts();
    void PaintAround(DrawList& list, Color ink, const Rect& area, std::size_t firstCut) const;
    void PaintCorner(DrawList& list, Color ink, const Cut& cut, Vec2 corner) const;

    std::vector<Cut> cuts_;
};
