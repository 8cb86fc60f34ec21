#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace Vantor::inline Common::CommonLibrary::Sorter {

/// -1 puts `value1` first and 1 puts it last; anything else means equal.
template <class T>
using Compare = std::function<int(const T& value1, const T& value2)>;

/// Quicksorts the elements from `left` to `right`, both included. Unlike std::sort it stays within them whatever
/// `compare` answers.
template <class T>
void DimidiateSort(std::vector<T>& list, int left, int right, const Compare<std::type_identity_t<T>>& compare) {
    if (left >= right) return;
    const T pivot = list.at((left + right) / 2);
    int i = left - 1;
    int j = right + 1;
    while (true) {
        for (++i; i < right && compare(list.at(i), pivot) == -1;) ++i;
        for (--j; j > left && compare(list.at(j), pivot) == 1;) --j;
        if (i >= j) break;
        std::swap(list.at(i), list.at(j));
    }
    DimidiateSort(list, left, i - 1, compare);
    DimidiateSort(list, j + 1, right, compare);
}

template <class T>
void DimidiateSort(std::vector<T>& list, const Compare<std::type_identity_t<T>>& compare) {
    DimidiateSort(list, 0, static_cast<int>(list.size()) - 1, compare);
}

}  // namespace Vantor::inline Common::CommonLibrary::Sorter
