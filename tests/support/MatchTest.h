#pragma once

#include <functional>

#include "support/GameTest.h"

class GameManager;
class View_GamePage;

/// The whole game, for a player who has the starter cards and is past the first match's tutorial.
class MatchTest : public GameTest {
protected:
    /// Starts a run in the raid scene, and returns once the first floor's board can be played.
    /// `prepareSave` may change the player first.
    void StartMatch(const std::function<void()>& prepareSave = [] {});
    /// Ends the run, and begins one that has only read the save.
    void ReloadSave();

    /// Taps the recruit button for as long as the coins and the slots last.
    void RecruitAll();
    void TapStart();

    static GameManager& Match();
    static View_GamePage& Hud();
};
