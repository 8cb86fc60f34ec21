#pragma once

/// A bot. It reads what the screen shows, and acts with nothing but the pointer and the keyboard.
class Player {
public:
    virtual ~Player() = default;

    /// One gesture or one pause; either way some time passes. `idleSeconds` is how long the game has got nowhere.
    virtual void Move(float idleSeconds) = 0;
};
