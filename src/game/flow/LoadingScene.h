#pragma once

#include "engine/scene/Component.h"

/// Boots the game: loads the save, decides which scene comes first, and hands that to the loading page.
class LoadingScene : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
};
