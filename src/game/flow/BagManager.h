#pragma once

#include "game/flow/GameManager.h"

/// The place for an inventory that follows the match's phases. It holds nothing yet, and no scene has one.
class BagManager : public Vantor::SingletonComponent<BagManager> {
public:
    void Init() {}
    void OnPhaseChange() { GameManager::Create(); }
};
