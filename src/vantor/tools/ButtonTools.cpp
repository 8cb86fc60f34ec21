/*
 * Binds and unbinds click actions on an object's button. Adding creates a missing button, while
 * the removing functions leave an object without one as it is.
 */
#include "vantor/tools/ButtonTools.h"

namespace Vantor::inline Common::Tools {

namespace {

Ref<Button> ButtonOf(ButtonTarget target) {
    // Null both for an absent object and for one without a button, so callers need a single check.
    return target.object ? target.object->Get<Button>() : nullptr;
}

}  // namespace

void AddButtonEvent(ButtonTarget UIObject, const Listener<>& cbk, ButtonTransition transition) {
    if (!UIObject.object) return;
    auto& button = UIObject.object->GetOrAdd<Button>();
    // Removing first keeps a repeated binding from running twice per click.
    button.onClick.Remove(cbk);
    button.onClick.Add(cbk);
    button.transition = transition;
}

void RemoveButtonEvent(ButtonTarget UIObject, const Listener<>& cbk) {
    if (const auto button = ButtonOf(UIObject)) button->onClick.Remove(cbk);
}

void RemoveAllButtonEvent(ButtonTarget UIObject) {
    if (const auto button = ButtonOf(UIObject)) button->onClick.Clear();
}

void RemoveButton(ButtonTarget UIObject) {
    if (const auto button = ButtonOf(UIObject)) button->Destroy();
}

}  // namespace Vantor::inline Common::Tools
