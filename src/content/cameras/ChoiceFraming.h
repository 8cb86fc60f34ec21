#pragma once

#include "engine/scene/Component.h"

class FloorEntity_New;

/// Whenever the view on its object comes on, frames the choice of rooms: every door on offer with its whole icon, and
/// the squad, from near enough that a soldier stays easy to make out. It may turn a little to bring far doors in, and
/// on a tall screen it spends the height on the building rather than on the sky above it. When the tutorial will point
/// at a room of the choice, its finger and hole show whole on the middle of that room.
class ChoiceFraming : public Component {
private:
    /// One way to frame the choice.
    struct Shot {
        Vec3 offset;      ///< Of the camera, from the middle of the picture.
        float distance;   ///< The least that shows every door and the soldier nearest them.
        float closeness;  ///< The greatest from which a soldier that it shows is still easy to make out.
        int soldiers;     ///< Of the squad, that it holds.
        Vec3 aimedAt;     ///< The middle of the picture.
    };

    /// What every shot must hold, gathered once for all the turns that are tried.
    struct Subjects;

    void OnStart() override;
    void OnLateUpdate() override;
    void Compose();
    /// From `offset`, of the camera from the middle of the picture, in the direction that it keeps.
    Shot Frame(const Subjects& subjects, Vec3 offset) const;

    Vec3 composedOffset_{};
    bool wasShown_ = false;
};
