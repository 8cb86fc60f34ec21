// How a scene object is built, switched on and off, and destroyed.

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

/// The components that one activation reaches, a list for each activation that a hook starts within another. They
/// keep their storage, since a fight switches things on and off every frame; a deque keeps each where it is.
thread_local std::deque<std::vector<Component*>> activationLists;
thread_local std::size_t activationDepth = 0;

/// The list of the activation that runs now, empty, for as long as it lives.
class ActivationList {
public:
    ActivationList()
        : list_(activationDepth < activationLists.size() ? activationLists[activationDepth]
                                                         : activationLists.emplace_back()) {
        list_.clear();
        ++activationDepth;
    }
    ~ActivationList() { --activationDepth; }
    ActivationList(const ActivationList&) = delete;
    ActivationList& operator=(const ActivationList&) = delete;

    std::vector<Component*>& operator*() const { return list_; }

private:
    std::vector<Component*>& list_;
};

}  // namespace

SceneObject& SceneObject::BuildAsleep(const Template& source, Ref<SceneObject> parent) {
    SceneObject& root = (parent ? *parent : World::Current().SceneRoot()).AddChild(source.Name());
    try {
        root.BuildFrom(source);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

SceneObject& SceneObject::BuildSpecimen(const Template& source) {
    return BuildAsleep(source, *World::Current().specimens_);
}

void SceneObject::BuildFrom(const Template& source) {
    asleep_ = true;
    activeInHierarchy_ = false;
    source_ = source;
    source.Build(*this);
}

SceneObject& SceneObject::Wake() {
    asleep_ = false;
    RefreshActivation();
    return *this;
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.CreateIfDue();
    added.RefreshRunning();
}

SceneObject& SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active) RefreshActivation();
    return *this;
}

void SceneObject::RefreshActivation() {
    // All flags are set before any hook runs, so that a hook sees the whole tree in its new state. A hook may change
    // that state again: each step below tests it afresh.
    const ActivationList list;
    std::vector<Component*>& affected = *list;
    PropagateActivation(affected);
    // A hook may start an activation of its own, which takes the next list and leaves this one as it is.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::PropagateActivation(std::vector<Component*>& affected) {
    const bool active = active_ && !asleep_ && (!parent_ || parent_->activeInHierarchy_);
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->PropagateActivation(affected);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(World::Current().KeptRoot());
}

void SceneObject::Destroy() {
    World::Current().doomed_.emplace_back(*this);
}

void SceneObject::DestroyNow() {
    if (!IsAlive() || std::exchange(dying_, true)) return;
    asleep_ = true;
    RefreshActivation();
    for (const auto component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (component) component->NotifyDestroyed();
    }
    Retire();
    if (parent_) World::Current().graveyard_.push_back(Detach());
}

void SceneObject::Retire() {
    for (const auto& child : children_) child->Retire();
    for (const auto& component : components_) component->Retire();
    Expire();
}
