#pragma once

#include <stdexcept>

/// The game did not do what the playtest needed of it.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
