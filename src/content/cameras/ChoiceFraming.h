#pragma once

#include "engine/scene/Component.h"

class FloorEntity_New;

/// Whenever the view on its object comes on, frames the choice of rooms: every door on offer with its whole icon, and
/// more than half of the squad, the soldier nearest the doors first, clear of the HUD, the tip and the icons, from
/// near enough that a soldier stays easy to make out. It may turn a little to bring far doors in, and it comes nearer
/// and moves until the floor fills the picture but for a little sky and a little of the tower below, where its plan
/// allows. When the tutorial will point at a room of the choice, its finger and hole show whole on the middle of that
/// room.
class ChoiceFraming : public Component {
private:
    /// One way to frame the choice.
    struct Shot {
        Vec3 offset;           ///< Of the camera, from the middle of the picture.
        float distance;        ///< From which it is taken: the length of `offset`.
        float tallest;         ///< Units of the pages from the soles to the crown of the tallest soldier that it holds.
        float leastDistance;   ///< That shows every door on offer and more than half of the squad.
        float closeness;       ///< The greatest from which a soldier that it shows is still easy to make out.
        std::size_t soldiers;  ///< Of the squad, that it holds whole in the picture.
        int strays;            ///< Soldiers that it does not hold, who show partly under the HUD or the tip.
        int underIcons;        ///< Soldiers who show under the icon of a door on offer, where they stand or walk.
        bool fillsThePicture;  ///< The floor takes all of its height but a little sky and a little of the tower.
        Vec3 aimedAt;          ///< The middle of the picture.

        /// What it gives up first, where no shot holds all: soldiers beyond half of the squad, then a soldier's ease
        /// to make out, then the floor's filling the height, then the least size at which a soldier reads, measured
        /// on the picture (and of shots that give that up, the one whose tallest soldier comes nearest to it), then a
        /// clear sight of every soldier: none a stray, none under an icon. It never gives up a door on offer or half
        /// the squad.
        bool IsBetterThan(const Shot& other) const;
    };

    /// What every shot must hold, gathered once for all the turns that are tried.
    struct Subjects;

    void OnStart() override;
    void OnLateUpdate() override;
    void Compose();
    /// From `offset`, of the camera from the middle of the picture, in the direction that it keeps. A lean shot holds
    /// the doors and no more of the squad than it must, and the others and the rooms' middles only where they cost
    /// no distance: on a narrow screen, each thing held from further off leaves more of the tower below the floor.
    Shot Frame(const Subjects& subjects, Vec3 offset, bool isLean) const;

    Vec3 composedOffset_{};
    bool wasShown_ = false;
};
