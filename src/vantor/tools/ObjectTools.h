#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

class Animator;
class BoxCollider;

namespace Vantor::inline Common::Tools {

/// Clears every pending trigger first, so that only this one fires. Nothing happens without an animator.
void PlayTriggerAni(Ref<Animator> ani, std::string_view triggerName);
void ResetAllTriggers(Animator& ani);
/// In seconds; 0 for a name that no clip has.
float GetAnimatorLength(const Animator& ani, std::string_view clipName);

/// The children go at the end of the frame.
void ClearChildren(const SceneObject& parent);
void ClearChildrenImmediate(const SceneObject& parent);
/// Direct children win over deeper ones. The name may be a path.
Ref<SceneObject> FindChildRecursively(const SceneObject& parent, std::string_view name);
std::vector<Ref<SceneObject>> GetAllChildObjects(const SceneObject& parent);
/// An object carries its own transform, so these are the child objects again.
inline std::vector<Ref<SceneObject>> GetAllChildTransforms(const SceneObject& parent) {
    return GetAllChildObjects(parent);
}
/// Of the object and all below it.
void ChangeLayer(SceneObject& objTrans, int layer);
/// Empties the per-renderer properties of the active meshes at and below the object.
void EnableGPUInstance(const SceneObject& root);

/// World position and rotation, and local scale.
void CopyTransform(const SceneObject& from, SceneObject& to);
/// Turns the object so that its `lookAxis` points along `direction`.
void UILookAt(SceneObject& object, Vec3 direction, Vec3 lookAxis);
/// On the box's middle plane, as if its object were neither turned nor scaled.
Vec3 GetRandomPointInBox(const BoxCollider& box);
/// The first direction, turning right from the object's forward in steps of 5 degrees, that has none of the others
/// within `angle` degrees; forward itself when there is none.
Vec3 GetNoObjDirection(const SceneObject& object, const std::vector<Ref<SceneObject>>& others, float angle);

}  // namespace Vantor::inline Common::Tools
