#pragma once

#include "engine/core/Math.h"
#include "engine/nav/NavGeometry.h"

/// An agent as the crowd sees it. Private to the engine.
struct Walker {
    enum class State {
        Walking,
        Stopped,
        Arrived,       ///< Stopped at its destination; steps back to it when shoved off.
        StoppedShort,  ///< Gave up before its destination; tries again when a way opens.
    };
    static constexpr int kOffMesh = -1;

    void SetOut() {
        state = State::Walking;
        needsPath = true;
    }
    void GiveUp() {
        if (state == State::Walking) state = State::StoppedShort;
    }
    void TryAgain() {
        if (state == State::StoppedShort) SetOut();
    }
    void LeaveMesh() {
        slot = kOffMesh;
        velocity = Vec3(0);
    }

    // What the agent asks for.
    Vec3 destination{0};
    float speed = 5;
    float stoppingDistance = 0.5F;
    float radius = NavBody::kRadius;
    State state = State::Stopped;

    // What the crowd keeps.
    Vec3 position{0};
    Vec3 velocity{0};
    int slot = kOffMesh;
    bool needsPath = false;
    float shortestWay = 0;  ///< The least that was left of the present path.
    float stalledFor = 0;   ///< Seconds since `shortestWay` last fell.
};
