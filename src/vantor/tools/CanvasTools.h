#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

class Canvas;
class UiRect;

namespace Vantor::inline Common::Tools {

/// Where the main camera shows a world position, as a world position on the page canvas.
Vec3 WorldPosConvertToScreenPos(Vec3 worldPosition);

/// Whether something on the layer "UI" takes the pointer where it is now.
bool IsPointerOverUIObject();
/// Whether any canvas takes the pointer there, whatever the layer.
bool IsPointerOverUIObject(Vec2 screenPosition);

/// The match that suits the screen as it is now: 0 for its width, or on a tablet 1 for its height.
float MatchForScreen();
/// Fits the canvas to the screen's width, or on a tablet to its height.
void AdaptScreen(Canvas& UICanvas);
/// Pixels per canvas unit, blending linearly by the match value.
float GetCanvasScaleFactor(Canvas& canvas);
/// Asks for a window 360 pixels wide when `isScale`, and otherwise for its present size.
void SetResolution(bool isScale);

// Between a node's local space and its parent's, in x and y. `ToParent` ignores rotation.
Vec2 ToNode(Vec2 point, const SceneObject& node);
Vec2 ToParent(Vec2 point, const SceneObject& node);

Vec2 ScreenPositionConvertToUINode(float scaleFactor, Vec2 screenPosition, const SceneObject& node);
Vec2 ScreenPositionConvertToUINode(Canvas& canvas, Vec2 screenPosition, const SceneObject& node);
/// `localPosition` is in the space of the node's parent.
Vec2 UINodeConvertToScreenPosition(float scaleFactor, Vec2 localPosition, const SceneObject& node);
Vec2 UINodeConvertToScreenPosition(float scaleFactor, const SceneObject& node);
Vec2 UINodeConvertToScreenPosition(Canvas& canvas, const SceneObject& node, Vec2 localOffset = {});

/// Where the ray from the panel's centre through a point leaves the panel; none for a point inside.
std::optional<Vec2> GetRayIntersectWithRectangle(Vec2 localPosition, const UiRect& panel);
std::optional<Vec2> GetRayIntersectWithRectangle(Canvas& canvas, Vec2 screenPosition, const UiRect& panel);

}  // namespace Vantor::inline Common::Tools
