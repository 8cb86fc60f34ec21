#include "content/GameLayers.h"

#include "engine/scene/Layers.h"

void DefineGameLayers() {
    for (const char* name : {"TransparentFX", "IgnoreRaycast", "Water", "Player", "EnemyDetector", "PlayerBullet",
                             "Enemy", "PlayerDetector", "EnemyBullet", "Ground", "Obstacle", "Pickable", "Interactable",
                             "Ragdoll", "Outline", "Furniture", "UI_3D"}) {
        Layers::Define(name);
    }
}
