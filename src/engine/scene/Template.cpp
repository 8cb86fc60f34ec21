/*
 * Keeps a builder function under a name and turns it into trees of scene objects. The free
 * functions build a tree asleep, apply its placement or active flag, and wake it last, so that the
 * hooks find those already set.
 */
#include "engine/scene/Template.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

struct Template::Recipe {
    std::string name;
    Builder build;
    mutable Ref<SceneObject> specimen;
};

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

const SceneObject& Template::Inspect() const {
    const Recipe& recipe = GetRecipe();
    if (!recipe.specimen) recipe.specimen = SceneObject::BuildSpecimen(*this);
    return *recipe.specimen;
}

const Template::Recipe& Template::GetRecipe() const {
    if (!recipe_) throw EmptyRefError("used an empty template");
    return *recipe_;
}

void Template::Build(SceneObject& root) const {
    GetRecipe().build(root);
}

SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent) {
    return SceneObject::BuildAsleep(source, parent).Wake();
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    // The position is converted through the parent's transform, so the object must hang under its
    // parent before it is placed.
    return SceneObject::BuildAsleep(source, parent).SetPosition(position).SetRotation(rotation).Wake();
}

SceneObject& Copy(const SceneObject& instance, Ref<SceneObject> parent) {
    if (!instance.Source()) throw std::logic_error(instance.Path() + " cannot be copied: no template made it");
    // The flag is set while the copy still sleeps, so waking a copy of an inactive object reaches
    // none of its components.
    return SceneObject::BuildAsleep(instance.Source(), parent).SetActive(instance.IsActive()).Wake();
}
