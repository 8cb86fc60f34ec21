/*
 * Turns layer names into indices and remembers those it has found. The layer functions each hand
 * their own name to IndexOf, which asks Layers::Find until the name is found and from then on
 * answers from the FoundLayers service.
 */
#include "game/data/TagLayer.h"

#include <map>

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace {

/// The layers found so far in this run, by the address of their name.
struct FoundLayers : std::map<const char*, int> {};

int IndexOf(const char* name) {
    // Inserts -1 for a name not seen yet, and otherwise returns the entry that is there. The
    // reference lets the next line fill in the map's own entry.
    int& index = Service<FoundLayers>().try_emplace(name, -1).first->second;
    // A layer that is still not found stays at -1, so the next call searches again.
    if (index == -1) index = Layers::Find(name);
    return index;
}

}  // namespace

int TagLayer::layer_Default() {
    return IndexOf("Default");
}
int TagLayer::layer_TransparentFX() {
    return IndexOf("TransparentFX");
}
int TagLayer::layer_IgnoreRaycast() {
    return IndexOf("IgnoreRaycast");
}
int TagLayer::layer_Water() {
    return IndexOf("Water");
}
int TagLayer::layer_UI() {
    return IndexOf("UI");
}
int TagLayer::layer_Player() {
    return IndexOf("Player");
}
int TagLayer::layer_EnemyDetector() {
    return IndexOf("EnemyDetector");
}
int TagLayer::layer_PlayerBullet() {
    return IndexOf("PlayerBullet");
}
int TagLayer::layer_Enemy() {
    return IndexOf("Enemy");
}
int TagLayer::layer_PlayerDetector() {
    return IndexOf("PlayerDetector");
}
int TagLayer::layer_EnemyBullet() {
    return IndexOf("EnemyBullet");
}
int TagLayer::layer_Ground() {
    return IndexOf("Ground");
}
int TagLayer::layer_Obstacle() {
    return IndexOf("Obstacle");
}
int TagLayer::layer_Pickable() {
    return IndexOf("Pickable");
}
int TagLayer::layer_Interactable() {
    return IndexOf("Interactable");
}
int TagLayer::layer_Ragdoll() {
    return IndexOf("Ragdoll");
}
int TagLayer::layer_Outline() {
    return IndexOf("Outline");
}
int TagLayer::layer_Furniture() {
    return IndexOf("Furniture");
}
int TagLayer::layer_UI_3D() {
    return IndexOf("UI_3D");
}
