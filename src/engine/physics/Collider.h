#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

struct ColliderProxy;

/// A shape that queries hit and triggers touch, on its object's layer. It follows the object and scales with it.
/// Nothing is simulated: whatever moves is moved by code.
class Collider : public Component {
public:
    ~Collider() override;

    /// In the object's own space.
    Vec3 Center() const { return center_; }
    Collider& SetCenter(Vec3 center);

    bool IsTrigger() const { return isTrigger_; }
    /// A trigger reports what enters it to the nearest `TriggerHandler` on its object or above.
    Collider& SetTrigger(bool isTrigger);

    BodyPose WorldPose() const;
    Shape WorldShape() const { return ScaledShape(Object().WorldScale()); }
    /// Also of a collider that is switched off.
    Bounds WorldBounds() const;

protected:
    explicit Collider(Vec3 center);

    virtual Shape ScaledShape(Vec3 scale) const = 0;
    void NoteReshaped();

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;
    void OnHierarchyChanged() final { OnMoved(); }

    std::unique_ptr<ColliderProxy> proxy_;
    Vec3 center_;
    bool isTrigger_ = false;
};
