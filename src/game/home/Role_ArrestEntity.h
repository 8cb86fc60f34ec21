#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Sprite;
class Text;
struct EnemyArrestData;

/// An arrested leader, who paces the base's cage under his name.
class Role_ArrestEntity : public Component {
public:
    Ref<SceneObject> m_tsModel;
    Ref<Text> m_txtName;
    Ref<Image> m_imgAvatar;
    Ref<Animator> m_ani;

    float m_moveInterval = 10;  ///< Seconds of rest between two walks.
    int m_maxRetryTimes = 20;
    float m_minSqrDistance = 9;  ///< Square world units from a way point that count as there.
    float m_moveSpeed = 2;       ///< World units a second.

    void Init(const EnemyArrestData& data);

protected:
    void OnDisable() override { wandering_.Stop(); }

private:
    void ShowAvatar(const Sprite* avatar) const;
    /// Walks, rests and walks again, for as long as he is active.
    Routine MoveToRandomPos();
    /// A point that is worth the walk, if a few tries find one.
    Vec3 PickDestination() const;

    RoutineHandle wandering_;
};
