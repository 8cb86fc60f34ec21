/*
 * Keeps one entry for each match count reached, and compares every frame with the latest.
 */
#include "soak/Ledger.h"

#include <fmt/format.h>
#include <algorithm>

#include "playtest/PlaytestFailure.h"

void Ledger::Enter(const Winnings& now) {
    // From 3 matches to 4 is a new entry; from 3 to 5 throws below.
    if (entries_.empty() || now.matches == entries_.back().matches + 1) entries_.push_back(now);
    if (now == entries_.back()) return;
    throw PlaytestFailure(fmt::format("something was half applied: the winnings went from {} to {}",
                                      entries_.back().Describe(), now.Describe()));
}

bool Ledger::Holds(const Winnings& winnings) const {
    return std::ranges::count(entries_, winnings) > 0;
}
