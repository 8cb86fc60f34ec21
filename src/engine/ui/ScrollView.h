#pragma once

#include "engine/ui/ClipArea.h"

/// A window on a longer child. It follows a drag, coasts on, stretches at either end, and answers the wheel.
/// Content shorter than the window rests at its top, or its left.
class ScrollView : public ClipArea, public DragHandler, public WheelHandler {
public:
    Axis axis = kVertical;
    Ref<UiRect> content;  ///< A direct child.

    /// 0 shows the bottom or left end of the content, 1 its top or right end.
    float ScrollPosition() const;
    void SetScrollPosition(float position);

    void OnDragPossible(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisable() override { Stop(); }

private:
    enum class Motion { Resting, Dragged, Coasting };

    void OnLateUpdate() override;
    void TrackVelocity(float seconds);
    void Coast(float seconds);
    void Stop();

    // Offsets are canvas units scrolled away from the top or left end.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    float Overshoot(float offset) const { return offset - Clamp(offset, 0, Range()); }
    float PointerOffset(const PointerEvent& event) const;
    float Direction() const { return axis == kVertical ? 1 : -1; }

    Motion motion_ = Motion::Resting;
    float grip_ = 0;  ///< The offset less the pointer's, while dragged.
    float lastOffset_ = 0;
    float velocity_ = 0;
};
