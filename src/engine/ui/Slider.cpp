/*
 * Holds a share from 0 to 1 and shows it on a handle and a fill. A drag becomes a share of the
 * track, and `SetValue` updates the parts before it tells the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Guard.h"
#include "engine/ui/Image.h"

void Slider::SetValue(float value) {
    value = std::isnan(value) ? 0 : Clamp01(value);
    // An unchanged value ends here without a signal. NaN has become 0 above, as it never equals
    // itself and would signal each time.
    if (std::exchange(value_, value) == value) return;
    Show();
    EmitGuarded(&Object(), onValueChanged, value);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle is anchored in its parent, so that parent is the track and must have a rectangle.
    const UiRect& track = handle ? *handle->Object().Parent()->Get<UiRect>() : GetRect();
    if (const std::optional<Vec2> point = track.ScreenToLocal(event.position)) {
        SetValue(InverseLerp(track.LocalRect().min[axis], track.LocalRect().max[axis], (*point)[axis]));
    }
}

void Slider::Show() const {
    if (handle) Anchor(*handle, value_);
    if (!fill) return;
    const Ref<Image> image = fill->Get<Image>();
    if (image && image->fill != ImageFill::Whole) {
        image->fillAmount = value_;
    } else {
        Anchor(*fill, 0);
    }
}

void Slider::Anchor(UiRect& part, float from) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    min[axis] = from;
    max[axis] = value_;
    part.SetAnchors(min, max);
}
