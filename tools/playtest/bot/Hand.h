#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "playtest/Driver.h"

/// Something that a bot wants to press, given as its object or any component of it. It may be absent.
struct Aim {
    Aim(SceneObject& target) : object(target) {}
    Aim(Ref<SceneObject> target) : object(target) {}
    template <std::derived_from<Component> T>
    Aim(Ref<T> component) : object(component ? &component->Object() : nullptr) {}

    Ref<SceneObject> object;
};

/// A bot's one finger. It presses only what a person could: what is on the screen, uncovered and not greyed out.
/// Each gesture says whether it could be made, and is followed by the moment that a person takes to look again.
class Hand {
public:
    explicit Hand(Driver& driver) : driver_(driver) {}

    /// Where a press would reach it.
    static std::optional<Vec2> Reach(Aim aim);

    bool Tap(Aim aim);
    bool Hold(Aim aim, float seconds);
    bool Drag(Aim from, Aim to);
    /// Taps it, or else drags the list that it is in a little way toward it.
    bool TapOrScrollTo(Aim aim);

    // At screen pixels, whatever lies there.
    void TapAt(Vec2 place);
    void DragBetween(Vec2 from, Vec2 to);

    void Pause();

private:
    Driver& driver_;
};

/// Whether it is there and switched on.
inline bool IsShown(Aim aim) {
    return aim.object && aim.object->IsActiveInHierarchy();
}
