#pragma once

/// While it lives, standard error goes nowhere. Libraries that search for a device print a line for each one they
/// miss, which would bury the game's own message.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int standardError_;
};
