#pragma once

#include <cstddef>
#include <vector>

/// Memory for what is made and dropped by the hundred a second, as tweens and routines are in a fight: a freed block
/// is kept for the next one of its size, so that once the first frames have run, later ones allocate nothing. Like
/// the scene that uses it, it belongs to the main thread. What it keeps, it keeps to the end of the process.
namespace Recycled {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

}  // namespace Recycled

/// A base that puts a class's objects, and those of the classes made from it, in recycled memory. Its blocks are
/// aligned only as `new` aligns by default.
struct RecycledMemory {
    static void* operator new(std::size_t size) { return Recycled::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Recycled::Give(block, size); }
};

/// The same for `std::allocate_shared` and the standard containers.
template <class T>
struct RecycledAllocator {
    using value_type = T;

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Recycled::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Recycled::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RecycledAllocator<U>& /*other*/) const {
        return true;
    }
};

template <class T>
using RecycledVector = std::vector<T, RecycledAllocator<T>>;
