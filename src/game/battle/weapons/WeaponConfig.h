#pragma once

#include <memory>
#include <vector>

class ISkillEffect;

/// Settings that a weapon could be given by hand. Those of the soldiers all come from the tables.
struct WeaponConfig {
    int initialLevel = 1;
    int poolInitialCapacity = 10;
    int poolMaxCapacity = 50;
    std::vector<std::shared_ptr<const ISkillEffect>> weaponEffects;
};
