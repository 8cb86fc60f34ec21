#pragma once

#include "engine/ui/layout/GridLayout.h"

/// A grid that places its last child first, so that what hangs out of a cell draws over the cells after it.
class GridLayoutGroupReverse : public GridLayout {
protected:
    void ArrangeVertically() override;

private:
    int LeadCount() const;
    Vec2i LeadCell(int placement) const;
};
