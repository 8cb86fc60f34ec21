/*
 * Holds the buffs on one unit and runs them from application to removal. Each applied buff is
 * cloned, bound to the unit and started; the update then advances it and takes it out once its
 * time and ticks are used up.
 */
#include "game/battle/buffs/BuffComponent.h"

#include "game/battle/entities/RoleEntity.h"

void BuffComponent::Init() {
    roleEntity_ = Get<RoleEntity>();
    activeBuffs_.clear();
}

void BuffComponent::ApplyBuff(const BaseBuff& buff, Ref<IWeapon> weapon) {
    if (!roleEntity_ || !roleEntity_->Health() || roleEntity_->IsDead()) return;
    // The clone has its own timers and ticks, so the buff passed in stays unspent for the next
    // hit. Its target must be set before `OnAdd`, which control buffs use to stop the unit.
    BaseBuff& own = *activeBuffs_.emplace_back(buff.Clone());
    own.SetTarget(roleEntity_, weapon);
    own.OnAdd();
}

void BuffComponent::OnUpdate() {
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (int i = LastIndex(); i >= 0; --i) {
        activeBuffs_[i]->OnUpdate(Time::Delta());
        if (activeBuffs_[i]->ShouldEnd()) End(i);
    }
}

/// The buff leaves the list first, so that its removal sees only those that are still running.
void BuffComponent::End(int index) {
    const std::unique_ptr<BaseBuff> ended = std::move(activeBuffs_[index]);
    activeBuffs_.erase(activeBuffs_.begin() + index);
    ended->OnRemove();
}

void BuffComponent::ClearAllBuffs() {
    for (int i = LastIndex(); i >= 0; --i) activeBuffs_[i]->OnRemove();
    activeBuffs_.clear();
}

// Goes from newest to oldest, so without `removeAll` the latest buff of the type ends.
void BuffComponent::RemoveBuff(BuffType type, bool removeAll) {
    for (int i = LastIndex(); i >= 0; --i) {
        if (activeBuffs_[i]->buffType != type) continue;
        End(i);
        if (!removeAll) return;
    }
}

int BuffComponent::GetBuffStackCount(BuffType type) const {
    return static_cast<int>(std::ranges::count(activeBuffs_, type, &BaseBuff::buffType));
}

// The component still owns the buffs; a pointer is good only until its buff ends.
std::vector<BaseBuff*> BuffComponent::GetAllBuffs() const {
    std::vector<BaseBuff*> all;
    all.reserve(activeBuffs_.size());
    for (const auto& buff : activeBuffs_) all.push_back(buff.get());
    return all;
}
