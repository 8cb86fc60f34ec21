#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vantor::inline Event {

/// Shows how the bus is used. The keys 1, 2 and 3 each send an event that one listener hears; space logs the bus.
class EventSystemExample : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnNoParam();
    void OnOneParam(int number);
    void OnTwoParams(int number, const std::string& text);
};

}  // namespace Vantor::inline Event
