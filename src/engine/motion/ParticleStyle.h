#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/motion/Curve.h"

struct Mesh;
class Sprite;

/// How a `ParticleSystem` emits, and how its particles fly and look. Write one with designated initialisers.
struct ParticleStyle {
    /// Each particle draws its own value between the two.
    struct Spread {
        constexpr Spread(float value) : least(value), most(value) {}  // NOLINT(google-explicit-constructor)
        constexpr Spread(float least, float most) : least(least), most(most) {}
        float least, most;
    };

    enum class Shape {
        Sphere,    ///< Outward in every direction.
        Dome,      ///< Outward and upward.
        Ring,      ///< Outward, level with the ground.
        Jet,       ///< Along the object's forward axis, within `angle`.
        Fountain,  ///< Along its up axis, within `angle`.
    };

    enum class Look {
        Billboard,  ///< Faces the camera.
        Streak,     ///< Stretched along its flight.
        Decal,      ///< Lies flat.
        Solid,      ///< A tumbling `mesh`.
    };

    int burst = 0;       ///< Particles at the start of a play.
    float rate = 0;      ///< Particles a second, for `duration`.
    float duration = 0;  ///< Seconds; ignored by a loop.
    bool loop = false;   ///< Emits at its rate until it is stopped.

    Shape shape = Shape::Sphere;
    float radius = 0;  ///< How far from the object a particle starts.
    float angle = 20;  ///< Degrees from the axis.

    Spread life = 0.5F;
    Spread speed = 0;
    float drag = 0;      ///< Speed decays by this share a second.
    float gravity = 0;   ///< Downward; a negative one lifts.
    bool local = false;  ///< Particles move with the object, rather than staying behind in the world.

    Look look = Look::Billboard;
    const Sprite* sprite = nullptr;  ///< A soft glow when none is given.
    std::shared_ptr<const Mesh> mesh;
    bool additive = false;
    float stretch = 4;  ///< A streak's length over its width.
    Spread size = 1;
    Spread tilt = {0, 360};     ///< Degrees at birth.
    Spread spin = 0;            ///< Degrees a second.
    Curve<float> sizeOverLife;  ///< Multiplies the size. These two are keyed from 0 to 1.
    Curve<Color> color = {{0, kWhite}};
};
