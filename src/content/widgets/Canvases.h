#pragma once

#include "content/widgets/Basics.h"
#include "engine/ui/Canvas.h"

/// A scene's canvas with its page registry. Pages draw in the order they are added.
SceneObject& PageCanvas(SceneObject& scene);

/// A canvas for the screen that the world's canvases cover: see `Canvas::isUnderWorld`.
SceneObject& CanvasUnderWorld(SceneObject& scene, std::string name);

enum class Starts { Shown, Hidden };
/// A page that fills the canvas, built by `build`.
SceneObject& AddPage(SceneObject& canvas, std::string name, Template::Builder build, Starts starts = Starts::Shown);

enum class Touch { None, Pressable };
/// A canvas that stands in the world and faces the camera. `size` is in canvas units, each `unitSize` of the world's.
SceneObject& WorldCanvas(SceneObject& parent, std::string name, Vec3 localPosition, Vec2 size, float unitSize,
                         Touch touch = Touch::None);
