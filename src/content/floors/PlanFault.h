#pragma once

#include <string>

/// Thrown for what is wrong with a plan. `ReadFloorPlan` adds the file's name and makes it fatal.
struct PlanFault {
    int line;
    std::string reason;
};
