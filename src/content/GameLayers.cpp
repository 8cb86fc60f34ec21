/*
 * Defines the game's layers by name and then limits which of them the bullets and detectors touch.
 * The names come first, because the limits are set on those layers.
 */
#include "content/GameLayers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/data/TagLayer.h"

namespace {

void NameLayers() {
    for (const char* name : {"TransparentFX", "IgnoreRaycast", "Water", "Player", "EnemyDetector", "PlayerBullet",
                             "Enemy", "PlayerDetector", "EnemyBullet", "Ground", "Obstacle", "Pickable", "Interactable",
                             "Ragdoll", "Outline", "Furniture", "UI_3D"}) {
        Layers::Define(name);
    }
}

/// Bullets and doorways never ask whose side a body is on: this is all that keeps them off the wrong one.
void KeepSidesApart() {
    using namespace TagLayer;
    const LayerMask scenery =
        LayerMask::Of({layer_Default(), layer_TransparentFX(), layer_Ground(), layer_Obstacle(), layer_Furniture()});
    const LayerMask squad = LayerMask::Of({layer_Player()});
    const LayerMask enemies = LayerMask::Of({layer_Enemy()});
    // A player's bullet thus meets walls, ground, furniture and enemies, but passes through the
    // squad; the next line mirrors this for the enemy.
    Physics::LimitContacts(layer_PlayerBullet(), scenery | enemies);
    Physics::LimitContacts(layer_EnemyBullet(), scenery | squad);
    // Detectors leave out the scenery, so a wall or the floor does not set one off.
    Physics::LimitContacts(layer_PlayerDetector(), squad);
    Physics::LimitContacts(layer_EnemyDetector(), enemies);
}

}  // namespace

void DefineGameLayers() {
    NameLayers();
    KeepSidesApart();
}
