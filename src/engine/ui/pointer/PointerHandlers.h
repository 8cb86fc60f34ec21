#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SceneObject;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};  ///< Since the frame before.
    Vec2 pressPosition{};
    float wheel = 0;
    Ref<SceneObject> target;  ///< What lies under the pointer now.
};

/// A component that implements one of the interfaces below hears the pointer on its object's rectangle or collider,
/// and on those of its descendants that have no such handler of their own.
/// A press delivers enter and down; a release delivers up, click, drag end and exit.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// While this is false the pointer treats the component as absent.
    virtual bool WantsPointer() const { return true; }
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the pointer is by then; also when another object takes the gesture as its drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler : public virtual PointerHandler {
public:
    /// Pressed and released on this object, and no other object took a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// There is no hovering: only a held pointer enters. Every ancestor with this handler is told, not just the nearest.
class EnterHandler : public virtual PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler : public virtual PointerHandler {
public:
    /// A press that would be this object's drag if it moved.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer moved, wherever it is.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// While its component is enabled, it decides where its object and all below it can be hit.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool AllowsHit(Vec2 screenPoint) const = 0;
};
