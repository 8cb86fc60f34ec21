// How a scene object is built, switched on and off, and destroyed.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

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
    std::vector<Component*> affected;
    PropagateActivation(affected);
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
