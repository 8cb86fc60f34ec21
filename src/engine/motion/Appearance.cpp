/*
 * Colours an object through whichever parts it has: a widget component on the object itself is
 * preferred, and otherwise the models at or below it are used. Models are read through a single
 * one that the search returns but written all together, so a write levels models whose tints
 * differed. Inactive models are reached too.
 */
#include "engine/motion/Appearance.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace {

template <class Visit>
void ForEachModel(SceneObject& object, Visit visit) {
    object.ForEachInChildren<MeshRenderer>(visit, Search::IncludeInactive);
}

Color ModelTint(const SceneObject& object) {
    const auto model = object.GetInChildren<MeshRenderer>(Search::IncludeInactive);
    return model ? model->tint : kWhite;
}

}  // namespace

// A widget without a group reads as 1 and gains none; `SetOpacity` is what adds it.
float Appearance::Opacity(const SceneObject& object) {
    if (const auto group = object.Get<UiGroup>()) return group->alpha;
    return object.Get<UiRect>() ? 1 : ModelTint(object).a;
}

void Appearance::SetOpacity(SceneObject& object, float opacity) {
    if (object.Get<UiRect>()) {
        object.GetOrAdd<UiGroup>().alpha = opacity;
    } else {
        ForEachModel(object, [opacity](MeshRenderer& model) { model.tint.a = opacity; });
    }
}

Color Appearance::Tint(const SceneObject& object) {
    const auto graphic = object.Get<Graphic>();
    return graphic ? graphic->color : ModelTint(object);
}

void Appearance::SetTint(SceneObject& object, Color tint) {
    if (const auto graphic = object.Get<Graphic>()) {
        graphic->color = tint;
    } else {
        // Replaces the alpha as well, so this overwrites what `SetOpacity` gave the models.
        ForEachModel(object, [tint](MeshRenderer& model) { model.tint = tint; });
    }
}

void Appearance::SetFlash(SceneObject& object, Color flash) {
    ForEachModel(object, [flash](MeshRenderer& model) { model.flash = flash; });
}
