#pragma once

#include <stdexcept>

/// A fault that the game cannot go on from, such as a full disk. Unlike any other exception it passes through hooks
/// and routines and ends the program; its text is written for the player.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when an empty `Ref` is used.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
