/*
 * Subscribes to the animator beside it, if there is one, and forwards its attack event to the
 * role, or nowhere until Initialise has set one.
 */
#include "game/battle/weapons/AnimationCallback.h"

#include "engine/motion/Animator.h"
#include "game/battle/entities/RoleEntity.h"

void AnimationCallback::OnCreate() {
    if (const auto animator = Get<Animator>()) animator->onEvent.Add(this, &AnimationCallback::OnClipEvent);
}

void AnimationCallback::OnClipEvent(std::string_view name) {
    if (name == kAttackEvent) OnAttackCallback();
}

void AnimationCallback::OnCallbackInvoked(AnimationCallbackType type) {
    if (baseRole_) baseRole_->OnAnimatorCallback(type);
}
