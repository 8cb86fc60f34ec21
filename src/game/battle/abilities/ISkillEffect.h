#pragma once

class RoleEntity;

/// What an ability does beyond changing numbers.
class ISkillEffect {
public:
    virtual ~ISkillEffect() = default;

    virtual void Apply(RoleEntity& role) const = 0;
};
