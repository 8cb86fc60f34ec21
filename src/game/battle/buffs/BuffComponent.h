/*
 * Owns a unit's running buffs and answers questions about them by type, so two stuns are two
 * entries with their own timers.
 */
#pragma once

#include "game/battle/buffs/BaseBuff.h"
#include "game/battle/components/RoleInterfaces.h"

/// Runs an entity's buffs. Those of one type stack as separate entries.
class BuffComponent : public IBuffable {
public:
    void Init() override;
    bool HasBuff(BuffType type) const override { return GetBuffStackCount(type) > 0; }
    void ApplyBuff(const BaseBuff& buff, Ref<IWeapon> weapon) override;
    void ClearAllBuffs() override;
    void RemoveBuff(BuffType type, bool removeAll) override;
    int GetBuffStackCount(BuffType type) const override;
    std::vector<BaseBuff*> GetAllBuffs() const override;

private:
    void OnUpdate() override;
    void OnDestroy() override { ClearAllBuffs(); }
    // -1 for an empty list, so the backward loops do not run at all; the cast keeps the
    // subtraction from wrapping around.
    int LastIndex() const { return static_cast<int>(activeBuffs_.size()) - 1; }
    void End(int index);

    Ref<RoleEntity> roleEntity_;
    std::vector<std::unique_ptr<BaseBuff>> activeBuffs_;  ///< Oldest first.
};
