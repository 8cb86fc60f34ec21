#pragma once

#include "engine/scene/Component.h"

/// Whenever the view on its object comes on, draws it back as far as it takes to show the squad and the doors on offer.
/// Doors that would make the picture too small are left for the player to drag to.
class ChoiceFraming : public Component {
private:
    void OnLateUpdate() override;
    void Compose();

    bool wasShown_ = false;
};
