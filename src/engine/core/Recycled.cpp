#include "engine/core/Recycled.h"

#include <array>
#include <new>
#include <utility>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false;  ///< So that the sanitizer still sees a block used after it was freed.
#else
constexpr bool kRecycles = true;
#endif
constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kShelves = 256;  ///< Blocks up to 4 KiB are kept; larger ones come and go as usual.

struct FreeBlock {
    FreeBlock* next;
};

/// One list of free blocks for each multiple of the grain. Never destroyed, so that a block freed by a static object's
/// destructor still has a shelf to go to.
constinit std::array<FreeBlock*, kShelves> shelves{};

std::size_t ShelfOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

void* Recycled::Take(std::size_t size) {
    const std::size_t shelf = ShelfOf(size);
    if (!kRecycles || shelf >= kShelves) return ::operator new(size);
    FreeBlock*& top = shelves[shelf];
    if (!top) return ::operator new((shelf + 1) * kGrain);
    return std::exchange(top, top->next);
}

void Recycled::Give(void* block, std::size_t size) noexcept {
    const std::size_t shelf = ShelfOf(size);
    if (!kRecycles || shelf >= kShelves) return ::operator delete(block);
    if (!block) return;
    shelves[shelf] = new (block) FreeBlock{shelves[shelf]};
}
