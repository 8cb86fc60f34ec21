#pragma once

#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

/// A hash map that is walked in the order its keys were inserted. A walk reads only: change a value through
/// `map[key]`, `map.at(key)` or `iterator.value()`. Inserting may move the values.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;
