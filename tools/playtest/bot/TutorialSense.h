#pragma once

#include "playtest/bot/Hand.h"

/// Does what the tutorial's overlay shows, as a newcomer would. False while it shows nothing.
bool FollowTutorial(Hand& hand);
