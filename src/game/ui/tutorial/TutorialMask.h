#pragma once

#include "engine/scene/Component.h"

class Image;

/// The holes in the tutorial's dimming: one circle and two rectangles, of which one takes the pointer.
/// Targets are positions on the canvas, and sizes are in its units.
class TutorialMask : public Component {
public:
    /// Like every "radius" here, it is the circle's width.
    static constexpr float k_DefaultRadius = 120;

    Ref<Image> maskImage;  ///< The circle.
    Ref<Image> maskImage2;
    Ref<Image> maskImage3;
    Ref<Image> fullMaskImage;  ///< Carries the `MaskControl`.

    /// The circle, which takes the pointer. It fits around `image`, if there is one, unless `radius` is above 0.
    /// The caller switches the dimming on.
    void ShowMask(Vec3 target, Ref<Image> image, float radius) const;
    /// The rectangle that takes the pointer.
    void ShowMask2(Vec3 target, Vec2 size) const;
    /// The rectangle that is only to be looked at.
    void ShowMask3(Vec3 target, Vec2 size) const;
    void HideMask() const;

    static float GetRadius(const Image& image);

private:
    void ShowRectangle(const Image& hole, Vec3 target, Vec2 size) const;
    void LetPointerThrough(const Image& hole) const;
};
