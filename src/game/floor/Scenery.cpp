/*
 * Switches off scenery that blocks a doorway or crowds a safe, choosing by object name and leaving
 * the objects in existence.
 */
#include "game/floor/Scenery.h"

#include "engine/physics/Physics.h"
#include "game/floor/DoorEntity_Trigger.h"

namespace {

// World units.
constexpr Vec3 kPassageHalfSize{8, 5, 2};
constexpr Vec3 kSafeHalfSize{6, 6, 6};

bool IsNamed(const SceneObject& object, std::string_view word) {
    return object.Name().find(word) != std::string::npos;
}

/// Looks in a box that stands on `foot`, turned as `owner` is.
template <class Test>
void Clear(const SceneObject& owner, Vec3 foot, Vec3 halfSize, Test isInTheWay) {
    // The box is centred half its height above the foot: a half height of 5 covers 0 to 10.
    for (const auto collider : Physics::OverlapBox(foot + kUp * halfSize.y, halfSize, owner.Rotation())) {
        if (isInTheWay(collider->Object())) collider->Object().SetActive(false);
    }
}

}  // namespace

void Scenery::ClearPassage(const SceneObject& owner, Vec3 foot) {
    Clear(owner, foot, kPassageHalfSize, [](const SceneObject& object) {
        // A wall that carries a door trigger is the door itself, and stays.
        return IsNamed(object, "Furniture") || (IsNamed(object, "Wall") && !object.Get<DoorEntity_Trigger>());
    });
}

void Scenery::ClearAround(const SceneObject& safe) {
    // Parts of the safe are spared, whatever their names.
    Clear(safe, safe.Position(), kSafeHalfSize,
          [&](const SceneObject& object) { return IsNamed(object, "Furniture") && !object.IsWithin(safe); });
}
