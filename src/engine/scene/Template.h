#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SceneObject;

/// A named function that builds and wires a tree of scene objects. No hook runs until it has returned.
/// Cheap to copy; copies are equal.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;

    /// The name that its instances get.
    const std::string& Name() const;
    /// A tree that is built once and never wakes, to read what the builder sets.
    const SceneObject& Inspect() const;

private:
    friend class SceneObject;

    struct Recipe;
    const Recipe& GetRecipe() const;
    void Build(SceneObject& root) const;

    std::shared_ptr<const Recipe> recipe_;
};

/// Builds the tree under `parent`, or at the top of the scene, and runs its creation and enable hooks.
/// Inside another template's builder the hooks wait for the outer tree.
SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent = {});
/// The same, placed in world space before any hook runs.
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});
/// A fresh build from the template that made `instance`, as active as `instance` is. Throws when none made it.
SceneObject& Copy(const SceneObject& instance, Ref<SceneObject> parent = {});
