/*
 * Enrols each drawable with the shared renderer when it is created.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

void Drawable::OnCreate() {
    Service<Renderer>().Register(*this);
}
