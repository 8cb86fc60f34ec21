#pragma once

#include <functional>

#include "support/GameTest.h"

/// The whole game at home, for a player who has the starter cards and is past both tutorials.
class HomeTest : public GameTest {
protected:
    /// Starts a run in the home scene; called again it is a restart. `prepareSave` may change the player first.
    void StartHome(const std::function<void()>& prepareSave = [] {});
};
