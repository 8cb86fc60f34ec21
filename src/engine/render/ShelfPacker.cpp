/*
 * Packs rectangles left to right on the first shelf that suits them, and stacks new shelves on the
 * first page with enough height left.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

ShelfPacker::Spot ShelfPacker::Place(int width, int height) {
    const auto found = std::ranges::find_if(shelves_, [&](const Shelf& shelf) {
        // A shelf of height 30 takes heights from 20 to 30; lower ones would waste too much of it.
        const bool isSnug = height <= shelf.height && 3 * height >= 2 * shelf.height;
        return isSnug && shelf.free.x + width <= pageSize_;
    });
    Shelf& shelf = found != shelves_.end() ? *found : OpenShelf(height);
    const Spot spot = shelf.free;
    shelf.free.x += width;
    return spot;
}

ShelfPacker::Shelf& ShelfPacker::OpenShelf(int height) {
    int page = 0;
    while (page < PageCount() && pageHeights_[page] + height > pageSize_) ++page;
    if (page == PageCount()) pageHeights_.push_back(0);
    shelves_.push_back({{0, pageHeights_[page], page}, height});
    pageHeights_[page] += height;
    return shelves_.back();
}
