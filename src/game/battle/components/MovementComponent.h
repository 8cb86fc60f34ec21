#pragma once

#include "game/battle/components/RoleInterfaces.h"

/// Gives orders to the navigation agent beside it. A disabled agent takes none.
class MovementComponent : public IMovement {
public:
    Vec3 Position() const override { return Object().Position(); }
    float MoveSpeed() const override { return moveSpeed_; }
    bool IsMoving() const override { return IsEnabled() && !IsStopped(); }
    bool IsEnabled() const override;
    Ref<NavAgent> Agent() const override { return agent_; }
    bool IsStopped() const override;

    void MoveToPoint(Vec3 targetPos) override;
    void Move(Vec3 offset) override;
    void StopMoving(bool isStopped) override;
    void SetMoveSpeed(float speed) override;
    void Enable() override;
    void Disable() override;
    void Init(float moveSpeed) override;

private:
    void OnCreate() override;

    Ref<RoleEntity> roleEntity_;
    Ref<NavAgent> agent_;
    float moveSpeed_ = 0;  ///< Units per second, at the owner's level.
};
