#pragma once

#include "engine/physics/ColliderTree.h"
#include "engine/physics/TriggerContacts.h"

/// The service behind `Physics` and the colliders. Private to the engine.
struct PhysicsWorld {
    Stopwatch libraryTime;
    ColliderTree colliders{libraryTime};
    TriggerContacts triggers{colliders, libraryTime};
};
