#pragma once

#include <vector>

#include "soak/Winnings.h"

/// Audits a run frame by frame: the winnings may change only in the frame that counts a match.
class Ledger {
public:
    /// Throws `PlaytestFailure` when they changed in any other.
    void Enter(const Winnings& now);

    /// Whether the run stood at these at some time.
    bool Holds(const Winnings& winnings) const;

private:
    std::vector<Winnings> entries_;  ///< As the run began, then after each match.
};
