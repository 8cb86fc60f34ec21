/*
 * Keeps no flag of its own: whether switchOn is active is the state. Toggle negates what SetState
 * or the scene last left there, and SetState gives switchOff the opposite.
 */
#include "game/ui/shell/SwitchBtn.h"

#include "vantor/tools/ButtonTools.h"

void SwitchBtn::AddListener(const Listener<>& action) const {
    Vantor::Tools::AddButtonEvent(switchOn, action);
    Vantor::Tools::AddButtonEvent(switchOff, action);
}

void SwitchBtn::RemoveListener(const Listener<>& action) const {
    Vantor::Tools::RemoveButtonEvent(switchOn, action);
    Vantor::Tools::RemoveButtonEvent(switchOff, action);
}

void SwitchBtn::SetState(bool isOn) const {
    switchOn->SetActive(isOn);
    switchOff->SetActive(!isOn);
}

bool SwitchBtn::Toggle() const {
    const bool isOn = !switchOn->IsActive();
    SetState(isOn);
    return isOn;
}
