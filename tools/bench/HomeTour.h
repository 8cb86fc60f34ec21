#pragma once

#include <functional>

#include "playtest/Driver.h"

/// Opens each of the home scene's pages in turn and calls `look` there. Begins and ends on the home tab.
void TourHomePages(Driver& driver, const std::function<void()>& look);
