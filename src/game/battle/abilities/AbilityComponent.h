/*
 * Ties a unit's abilities to its weapon, with one overload for each value type of a modifier.
 */
#pragma once

#include "game/battle/components/RoleInterfaces.h"

struct PropertyFloat;
struct PropertyInt;

/// Gives a bonded unit its card's ability, for good.
class AbilityComponent : public IAbility {
public:
    void Init() override;
    void AddAbility(std::shared_ptr<const AbilityData> abilityData, bool playFeedback) override;
    void ApplyAbility(const AbilityData& abilityData) override;
    const Abilities& GetAbilityDatas() const override { return abilityDatas_; }

private:
    void ApplyProperty(const PropertyFloat& property);
    void ApplyProperty(const PropertyInt& property);

    Ref<RoleEntity> roleEntity_;
    // Fetched once in `Init`. While it is null, abilities are listed but change nothing.
    Ref<IWeapon> weapon_;
    // Shares ownership of the abilities, which stay here as long as the component does.
    Abilities abilityDatas_;
};
