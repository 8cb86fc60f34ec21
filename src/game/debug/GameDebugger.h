#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// The debug panel of test builds.
class GameDebugger : public Component {  // PENDING: the panel itself
public:
    /// Notes whether the active scene is the home scene, which decides the buttons on offer.
    static void IsMain() { m_isMain = Scenes::ActiveName().find("Main") != std::string::npos; }

private:
    static inline bool m_isMain = false;
};
