#pragma once

#include "playtest/bot/Hand.h"

/// One sensible move on the merge board: a merge, a recruit, a drag that makes a bond, and when none is left, Battle.
bool PlayBoard(Hand& hand);
