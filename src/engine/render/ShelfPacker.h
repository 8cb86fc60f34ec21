#pragma once

#include <vector>

/// Finds room for rectangles on square pages, in rows of like height. It opens pages as it needs them.
class ShelfPacker {
public:
    struct Spot {
        int x, y, page;
    };

    explicit ShelfPacker(int pageSize) : pageSize_(pageSize) {}

    /// The rectangle must be no larger than a page.
    Spot Place(int width, int height);
    int PageCount() const { return static_cast<int>(pageHeights_.size()); }

private:
    struct Shelf {
        Spot free;
        int height;
    };

    Shelf& OpenShelf(int height);

    int pageSize_;
    std::vector<int> pageHeights_;  ///< How much of each page has shelves.
    std::vector<Shelf> shelves_;
};
