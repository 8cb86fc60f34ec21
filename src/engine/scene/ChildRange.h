#pragma once

#include <iterator>
#include <memory>
#include <vector>

class SceneObject;

/// An object's children, for a range-based for loop. It goes by index, so the loop may add or remove children.
class ChildRange {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    struct Iterator {
        const List* list;
        std::size_t index;

        SceneObject& operator*() const { return *(*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size(); }
    };

    explicit ChildRange(const List& list) : list_(&list) {}

    Iterator begin() const { return {list_, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const List* list_;
};
