/*
 * Free functions that act on scene objects and their components and keep no state between calls.
 * Searching and changing layers walk the whole tree by recursion, while clearing and listing
 * handle direct children.
 */
#include "vantor/tools/ObjectTools.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

namespace Vantor::inline Common::Tools {

void PlayTriggerAni(Ref<Animator> ani, std::string_view triggerName) {
    if (!ani) return;
    ResetAllTriggers(*ani);
    ani->SetTrigger(triggerName);
}

void ResetAllTriggers(Animator& ani) {
    ani.ResetAllTriggers();
}

float GetAnimatorLength(const Animator& ani, std::string_view clipName) {
    return ani.ClipLength(clipName);
}

void ClearChildren(const SceneObject& parent) {
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.Child(i).Destroy();
}

void ClearChildrenImmediate(const SceneObject& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.Child(i).DestroyNow();
}

Ref<SceneObject> FindChildRecursively(const SceneObject& parent, std::string_view name) {
    if (const auto found = parent.Find(name)) return found;
    // Each child's whole subtree is searched before the next sibling's, so a deep match under the
    // first child beats a shallower one under the second.
    for (const SceneObject& child : parent.Children()) {
        if (const auto found = FindChildRecursively(child, name)) return found;
    }
    return {};
}

std::vector<Ref<SceneObject>> GetAllChildObjects(const SceneObject& parent) {
    // A list of its own, so changing the parent's children does not disturb a loop over it.
    std::vector<Ref<SceneObject>> children;
    for (SceneObject& child : parent.Children()) children.emplace_back(child);
    return children;
}

void ChangeLayer(SceneObject& objTrans, int layer) {
    objTrans.SetLayer(layer);
    for (SceneObject& child : objTrans.Children()) ChangeLayer(child, layer);
}

void EnableGPUInstance(const SceneObject& root) {
    root.ForEachInChildren<MeshRenderer>([](MeshRenderer& renderer) { renderer.properties = {}; });
}

void CopyTransform(const SceneObject& from, SceneObject& to) {
    // Since the scale is local, the two can differ in world size under differently scaled parents.
    to.SetPosition(from.Position()).SetRotation(from.Rotation()).SetLocalScale(from.LocalScale());
}

void UILookAt(SceneObject& object, Vec3 direction, Vec3 lookAxis) {
    // Built afresh from the two unit vectors; the object's earlier rotation has no part in it.
    object.SetRotation(Quat(Normalized(lookAxis), Normalized(direction)));
}

Vec3 GetRandomPointInBox(const BoxCollider& box) {
    const Vec3 half = box.Size() / 2.0F;
    const Vec3 offset{Random::Range(-half.x, half.x), 0, Random::Range(-half.z, half.z)};
    return box.Object().Position() + box.Center() + offset;
}

Vec3 GetNoObjDirection(const SceneObject& object, const std::vector<Ref<SceneObject>>& others, float angle) {
    constexpr int kStepDegrees = 5;
    // With one object straight ahead on level ground and an angle of 28, the turns 0 to 25 fail
    // and 30 is returned. An empty list gives forward at once.
    for (int turn = 0; turn < 360; turn += kStepDegrees) {
        const Vec3 direction = Yaw(static_cast<float>(turn)) * object.Forward();
        const auto isClearOf = [&](Ref<SceneObject> other) {
            // The object may be in the list itself; it has no direction to itself, so it is passed
            // over.
            return other.Get() == &object || AngleBetween(direction, other->Position() - object.Position()) >= angle;
        };
        if (std::ranges::all_of(others, isClearOf)) return direction;
    }
    return object.Forward();
}

}  // namespace Vantor::inline Common::Tools
