// The array and nothrow forms of `operator new` call the two that are replaced here.

#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t count = 0;

void* Counted(void* memory) {
    if (!memory) throw std::bad_alloc();
    ++count;
    return memory;
}

}  // namespace

std::int64_t AllocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    return Counted(std::malloc(size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), size));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
