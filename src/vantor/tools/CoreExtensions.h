#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"

/// Helpers on lists and vectors, written as free functions: `Vantor::Shuffle(ids)`.
namespace Vantor::inline CoreExtensions {

/// Throws for an empty list.
template <class List>
auto GetRandomItem(const List& list) {
    if (std::empty(list)) throw std::out_of_range("cannot pick from an empty list");
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

/// Draws an item and takes it out of the list. Throws for an empty list.
template <class T>
T TakeRandomItem(std::vector<T>& list) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    const T item = list.at(index);
    list.erase(list.begin() + index);
    return item;
}

template <class List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

/// `x` elements from different places, in drawing order; all of them come in list order. Throws for more than all.
template <class T>
std::vector<T> GetUniqueElements(const std::vector<T>& list, int x) {
    const int count = static_cast<int>(list.size());
    if (x > count) throw std::out_of_range(Formatted("cannot draw {} different elements from {}", x, count));
    if (x == count) return list;

    RandomGenerator random(Random::Game().NextSeed());
    std::vector<bool> used(list.size());
    std::vector<T> drawn;
    while (std::ssize(drawn) < x) {
        const int index = random.Range(0, count);
        if (!used[index]) drawn.push_back(list[index]);
        used[index] = true;
    }
    return drawn;
}

/// The first match in a list of references, or an empty one.
template <class List, class Predicate>
typename List::value_type Find(const List& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == list.end() ? typename List::value_type{} : *found;
}

/// -1 when the list lacks it.
template <class List>
int IndexOf(const List& list, const typename List::value_type& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List>
bool IsNullOrEmpty(const List* list) {
    return !list || list->empty();
}

constexpr Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

}  // namespace Vantor::inline CoreExtensions
