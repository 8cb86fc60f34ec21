#pragma once

#include "engine/core/Color.h"

class SceneObject;

/// One way to colour an object, whether it is a widget or a model.
namespace Appearance {

/// Of a widget and all below it, or else of every model at or below the object.
float Opacity(const SceneObject& object);
void SetOpacity(SceneObject& object, float opacity);

/// The colour of the object's own image or text, or else the tint of every model at or below it.
Color Tint(const SceneObject& object);
void SetTint(SceneObject& object, Color tint);

/// Washes every model at or below the object with a colour, as strongly as that colour's alpha.
void SetFlash(SceneObject& object, Color flash);

}  // namespace Appearance
