#pragma once

#include "engine/ui/Button.h"

namespace Vantor::inline Common::Tools {

/// The object that is or is to be a button, given as itself or as any of its components. It may be absent.
struct ButtonTarget {
    ButtonTarget(SceneObject& target) : object(target) {}
    ButtonTarget(Ref<SceneObject> target) : object(target) {}
    template <std::derived_from<Component> T>
    ButtonTarget(Ref<T> component) : object(component ? &component->Object() : nullptr) {}

    Ref<SceneObject> object;
};

// None of these does anything for an absent object.

/// `AddButtonEvent(m_btnClose, {this, &Page::OnClose})`. Makes the object a button if need be; binding the same action
/// again still leaves it bound once.
void AddButtonEvent(ButtonTarget UIObject, const Listener<>& cbk,
                    ButtonTransition transition = ButtonTransition::ColorTint);
void RemoveButtonEvent(ButtonTarget UIObject, const Listener<>& cbk);
void RemoveAllButtonEvent(ButtonTarget UIObject);
void RemoveButton(ButtonTarget UIObject);

}  // namespace Vantor::inline Common::Tools
