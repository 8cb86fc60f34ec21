#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/NumberText.h"
#include "game/data/tables/ListCell.h"

/// Row lookups and small list operations. Tables are short, so a lookup simply walks them.
namespace ListExtensions {

/// The first row with this `id`, which may be a number or a text; null when there is none.
template <class Row, class Id>
const Row* Get(const std::vector<Row>& rows, const Id& id) {
    const auto row = std::ranges::find(rows, id, &Row::id);
    return row == rows.end() ? nullptr : &*row;
}

/// The first row with this `key`; null when there is none.
template <class Row>
const Row* GetDic(const std::vector<Row>& rows, std::string_view key) {
    const auto row = std::ranges::find(rows, key, &Row::key);
    return row == rows.end() ? nullptr : &*row;
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

/// A copy sorted by `isBefore(a, b)`.
template <class T, class Comparer>
std::vector<T> CustomSort(const std::vector<T>& list, Comparer isBefore) {
    std::vector<T> sorted = Clone(list);
    std::ranges::stable_sort(sorted, isBefore);
    return sorted;
}

/// A copy sorted by `compare(a, b)`, which is negative when a comes first.
template <class T, class Comparison>
std::vector<T> CustomSort2(const std::vector<T>& list, Comparison compare) {
    return CustomSort(list, [&](const T& a, const T& b) { return compare(a, b) < 0; });
}

/// Walks a snapshot, so the action may change the list.
template <class T, class Action>
void ForEach(const std::vector<T>& list, Action action) {
    for (const T& element : Clone(list)) action(element);
}

template <class T>
int Length(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

/// The pieces of a comma-separated text as whole numbers, numbers or texts.
template <class T>
std::vector<T> StringToArray(std::string_view text) {
    std::vector<T> values;
    for (const std::string& piece : Split(text, ',')) {
        if constexpr (std::is_integral_v<T>) {
            values.push_back(ListCell::Int(piece));
        } else if constexpr (std::is_floating_point_v<T>) {
            values.push_back(ListCell::Float(piece));
        } else {
            values.emplace_back(piece);
        }
    }
    return values;
}

}  // namespace ListExtensions
