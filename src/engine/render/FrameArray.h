#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// Elements that a frame fills anew. The storage stays from frame to frame, so that a frame allocates only when it
/// needs more than any before it, and nothing is cleared: whoever appends writes every element.
template <typename T>
class FrameArray {
public:
    void Clear() { count_ = 0; }

    /// Room for `count` more at the end.
    std::span<T> Append(std::size_t count) {
        const std::size_t first = count_;
        count_ += count;
        if (items_.size() < count_) items_.resize(count_);
        return std::span(items_).subspan(first, count);
    }

    std::size_t Size() const { return count_; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    std::span<const T> View() const { return std::span(items_).first(count_); }

private:
    std::vector<T> items_;
    std::size_t count_ = 0;
};
