#pragma once

#include "playtest/bot/Hand.h"

/// One sensible move at home: open what was won, build, claim, look after the cards, and then start the next raid.
bool PlayHome(Hand& hand);
