/*
 * Three listeners share one key and differ only in their parameters, so the argument types of a
 * send decide which of them runs. They are added on enable and removed on disable, which keeps a
 * component that is switched off and on again from being called twice.
 */
#include "vantor/event/EventSystemExample.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "vantor/event/EventSystem.h"

namespace Vantor::inline Event {

void EventSystemExample::OnEnable() {
    EventSystem::AddListener<&EventSystemExample::OnNoParam>(EventName::OnTestEvent, this);
    EventSystem::AddListener<&EventSystemExample::OnOneParam>(EventName::OnTestEvent, this);
    EventSystem::AddListener<&EventSystemExample::OnTwoParams>(EventName::OnTestEvent, this);
}

void EventSystemExample::OnDisable() {
    EventSystem::RemoveListener<&EventSystemExample::OnNoParam>(EventName::OnTestEvent, this);
    EventSystem::RemoveListener<&EventSystemExample::OnOneParam>(EventName::OnTestEvent, this);
    EventSystem::RemoveListener<&EventSystemExample::OnTwoParams>(EventName::OnTestEvent, this);
}

void EventSystemExample::OnUpdate() {
    for (const Keystroke& key : Service<Input>().Keystrokes()) {
        if (key == Keystroke(U'1')) EventSystem::Dispatch(EventName::OnTestEvent);
        // The argument tuple holds one int, so OnOneParam runs and the other two are passed over.
        if (key == Keystroke(U'2')) EventSystem::Dispatch(EventName::OnTestEvent, 2);
        // The std::string has to be explicit: a bare literal would be sent as a const char*, which
        // does not match OnTwoParams.
        if (key == Keystroke(U'3')) EventSystem::Dispatch(EventName::OnTestEvent, 3, std::string("value"));
        if (key == Keystroke(U' ')) EventSystem::Log();
    }
}

void EventSystemExample::OnNoParam() {
    Log::Info("no param");
}

void EventSystemExample::OnOneParam(int /*number*/) {
    Log::Info("one param");
}

void EventSystemExample::OnTwoParams(int /*number*/, const std::string& /*text*/) {
    Log::Info("two param");
}

}  // namespace Vantor::inline Event
