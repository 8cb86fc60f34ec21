#pragma once

#include "vantor/common/SingletonComponent.h"

/// Runs the scripted tutorials.
class GuideManager : public Vantor::SingletonComponent<GuideManager> {
public:
    // The first match, one script for each of its three floors.
    void InitGuide_Level1() {}                      // PENDING
    Routine OnGuide_Level1_Round2() { co_return; }  // PENDING
    Routine OnGuide_Level1_Round3() { co_return; }  // PENDING

    void InitGuide_Upgrade() {}  // PENDING
};
