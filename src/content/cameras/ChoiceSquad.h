#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

class SceneObject;

/// The living squad while a choice of rooms is open, as its view must hold it.
namespace ChoiceSquad {

/// What a player makes out of a soldier: his body from the soles to the crown, without the arms and what they hold.
/// The points of it that stand out furthest each way, from his feet, in the world's directions.
using Body = std::vector<Vec3>;

/// As the soldier stands once he has come to a halt: every part of him at its rest, where he stands now and facing
/// as he does. A stride or a lean of the moment, which shows a soldier taller or shorter from above, does not count.
Body BodyAtRest(const SceneObject& soldier);

/// How tall `body`, standing at `feet`, shows in the picture taken from `camera`, looking along `facing`, in units of
/// the pages: from its lowest sole to its highest crown. Nothing if some of it lies behind the camera.
float HeightOnPages(const Body& body, Vec3 feet, Vec3 camera, Quat facing);

/// A living soldier, where it stands when the choice opens and where it forms up. It walks from the one to the other.
struct Walk {
    Vec3 feet;
    Vec3 slot;
};

/// `body`, of one who faces `forward` now, as he will stand once he has made `walk`: he faces the way that he walked.
/// One who only steps into his slot keeps his facing.
Body TurnedToWalk(const Body& body, Vec3 forward, const Walk& walk);

/// Every place where a soldier may stand while the choice is open, the first where it stands now.
using Places = std::vector<Vec3>;

/// Where each of `walks` may be while the squad forms up: on its way, and wherever another one on his may shove it.
/// Someone on his way who meets one who stands in it brushes past, and shoves him ahead, to beside his own slot, where
/// the shoved one stands until the other has passed, and then steps back.
std::vector<Places> PlacesWhileFormingUp(std::span<const Walk> walks);

/// How near a soldier comes to the nearest of `doors` at his places, squared, and the farthest from them that he may
/// stand.
struct Nearness {
    float least;
    float most;
};

Nearness NearnessTo(const Places& places, std::span<const Vec3> doors);

/// Whether one of `nearness` may be the nearest to the doors of all of `squad` at some moment while it forms up: he
/// who walks past another may come nearer than he. Not if another always stands nearer than he ever comes.
bool MayBeNearest(const Nearness& nearness, std::span<const Nearness> squad);

}  // namespace ChoiceSquad
