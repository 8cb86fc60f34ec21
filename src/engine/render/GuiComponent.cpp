/*
 * Enrols each component with the shared immediate GUI when it is created.
 */
#include "engine/render/GuiComponent.h"

#include "engine/render/ImmediateGui.h"
#include "engine/scene/World.h"

void GuiComponent::OnCreate() {
    Service<ImmediateGui>().Register(*this);
}
