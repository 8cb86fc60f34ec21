#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// Visits the components of an object that are `Handler`s and listening.
template <class Handler, class Visit>
void ForEachHandler(const SceneObject& object, Visit visit) {
    object.ForEach<Component>([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled() && handler->WantsPointer()) visit(*handler);
    });
}

template <class Handler>
bool Handles(const SceneObject& object) {
    bool found = false;
    ForEachHandler<Handler>(object, [&](Handler&) { found = true; });
    return found;
}

/// The object itself or its nearest ancestor that handles these events.
template <class Handler>
Ref<SceneObject> NearestHandling(Ref<SceneObject> object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

/// Does nothing for an object that is gone.
template <class Handler>
void Dispatch(Ref<SceneObject> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (const SceneObject* receiver = object.Get()) {
        ForEachHandler<Handler>(*receiver, [&](Handler& handler) { Guard(receiver, [&] { (handler.*hook)(event); }); });
    }
}
