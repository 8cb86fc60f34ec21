#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class RoleEntity;

enum class AnimationCallbackType { Attack = 1 };

/// Sits beside a unit's animator and passes the events of its clips on to the unit.
class AnimationCallback : public Component {
public:
    /// A clip event of this name fires a shot, on top of those that the weapon lets off by itself.
    static constexpr std::string_view kAttackEvent = "OnAttackCallback";

    void Initialise(Ref<RoleEntity> baseRole) { baseRole_ = baseRole; }
    void OnCallbackInvoked(AnimationCallbackType type);
    void OnAttackCallback() { OnCallbackInvoked(AnimationCallbackType::Attack); }

private:
    void OnCreate() override;
    void OnClipEvent(std::string_view name);

    Ref<RoleEntity> baseRole_;
};
