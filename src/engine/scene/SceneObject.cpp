/*
 * Keeps the scene tree, in which each parent owns its children and a child points back with a
 * plain pointer. Attach and Detach move that ownership and tell the components of the parent
 * concerned; SetParent and SetSiblingIndex are built on them. The scene root is itself an object,
 * hidden from callers by Parent, which Path relies on to stop below it.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Defined here because destroying components_ needs the complete Component, which the header only
// declares.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return World::Current().SceneRoot().AddChild(std::move(name));
}

SceneObject& SceneObject::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

std::string SceneObject::Path() const {
    return Parent() ? parent_->Path() + "/" + name_ : name_;
}

SceneObject& SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range(Formatted("{} is no layer", layer));
    if (std::exchange(layer_, layer) != layer) NotifyHierarchyChanged();
    return *this;
}

SceneObject& SceneObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Ref<SceneObject> SceneObject::Parent() const {
    // Only a root has no parent_, so an object directly below one counts as being at the top.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

SceneObject& SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPlacement) {
    SceneObject& target = parent ? *parent : World::Current().SceneRoot();
    if (&target == parent_ || !parent_ || dying_) return *this;
    // Checked before anything is detached, so a refused move leaves the tree as it was. IsWithin
    // counts the object itself, which rules out becoming its own parent too.
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before the move, as these follow from the old chain of parents.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    target.Attach(Detach());
    MarkMoved();
    NotifyHierarchyChanged();  // First, since a rectangle answers by moving to its anchors.
    if (keepWorldPlacement) {
        SetPosition(position).SetRotation(rotation);
        const Vec3 parentScale = target.WorldScale();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. With a zero on any axis
        // there is nothing to divide by, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActivation();
    return *this;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Attach(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    child.localPosition_ = localPosition;
    // Copied without running hooks, as a new object has no components yet.
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Formatted("{} has no child {}", Path(), index));
    return *children_[index];
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (SceneObject& child : Children()) {
        if (child.name_ != path.substr(0, slash)) continue;
        // Only the first child of a matching name is followed; if the rest of the path fails
        // there, a later sibling of the same name is not tried.
        return slash == std::string_view::npos ? child : child.Find(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject& child : Children()) {
        if (child.name_ == name) return child;
        if (const auto found = child.FindDescendant(name)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

SceneObject& SceneObject::SetSiblingIndex(int index) {
    if (!parent_ || index == SiblingIndex()) return *this;
    SceneObject& parent = *parent_;
    auto self = Detach();
    parent_ = &parent;
    // The index is the final place, counted without this object: moving A to 2 in A B C D gives B
    // C A D. With three siblings left, an index of 9 is clamped to 3, the end.
    parent.children_.insert(parent.children_.begin() + Clamp(index, 0, parent.ChildCount()), std::move(self));
    parent.NotifyHierarchyChanged();
    return *this;
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    SceneObject& attached = *children_.emplace_back(std::move(child));
    NotifyHierarchyChanged();
    return attached;
}

// The caller must keep the returned pointer, which is now the sole owner of this object. Needs a
// parent, and leaves parent_ null.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->NotifyHierarchyChanged();
    return self;
}

void SceneObject::NotifyHierarchyChanged() {
    for (const auto& component : components_) {
        // Components that have not had OnCreate hear nothing. The hook must not add or remove
        // components here, as that would upset the loop.
        if (component->created_) component->OnHierarchyChanged();
    }
}
