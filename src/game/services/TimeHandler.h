#pragma once

#include "engine/scene/Component.h"

/// Counts the total play time in real seconds, and saves it in whole minutes.
class TimeHandler : public Component {
public:
    float _interval = 30;  ///< Game seconds between saves.

private:
    void OnStart() override;
    void OnUpdate() override;

    float _curT = 0;      ///< Game seconds since the last save.
    double playTime = 0;  ///< Seconds. A float would stop counting frames after some days of play.
};
