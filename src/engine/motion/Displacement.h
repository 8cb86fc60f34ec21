#pragma once

#include <array>

#include "engine/motion/Pose.h"
#include "engine/scene/Component.h"

/// Holds an object away from its rest for clips and feedbacks. They share one, so that effects which overlap or cut
/// each other short add up, and never leave the object out of place. Others may still move, turn and scale the object.
class Displacement : public Component {
public:
    enum Layer {
        Animated,  ///< By an animator.
        Lasting,   ///< By a step that leaves the object somewhere.
        Passing,   ///< By a punch or a shake.
        LayerCount
    };

    static Displacement& Of(SceneObject& object) { return object.GetOrAdd<Displacement>(); }

    const Pose& At(Layer layer) const { return layers_[layer]; }
    /// All that it holds the object away from its rest by now, every layer together.
    const Pose& Applied() const { return applied_; }
    void Set(Layer layer, const Pose& pose);
    void Set(Layer layer, Vec3 Pose::*channel, Vec3 value);

private:
    /// One channel's rest value. A value that somebody else wrote since our last write becomes the new rest.
    template <class T>
    struct Rest {
        T value;
        T written;
        bool known = false;

        T Given(T current) {
            if (!std::exchange(known, true) || current != written) value = current;
            return value;
        }
    };

    std::array<Pose, LayerCount> layers_;
    Pose applied_;
    Rest<Quat> rotation_;
    Rest<Vec3> scale_;
};
