/*
 * Places the holes in the dimming and decides which of them lets the pointer through. The circle
 * and the first rectangle hand themselves to the MaskControl, replacing the hole set before, while
 * the second rectangle leaves that choice alone. HideMask switches off the holes and the dimming,
 * and an inactive hole lets nothing through.
 */
#include "game/ui/tutorial/TutorialMask.h"

#include "engine/ui/Image.h"
#include "game/ui/tutorial/MaskControl.h"

void TutorialMask::ShowMask(Vec3 target, Ref<Image> image, float radius) const {
    LetPointerThrough(*maskImage);
    maskImage->Object().SetPosition(target).SetActive(true);
    if (image) maskImage->GetRect().SetSize(Vec2(GetRadius(*image)));
    // Comes after the image so that a given radius wins. With neither, the circle keeps its
    // present width, which HideMask resets to the default.
    if (radius > 0) maskImage->GetRect().SetSize(Vec2(radius));
}

void TutorialMask::ShowMask2(Vec3 target, Vec2 size) const {
    LetPointerThrough(*maskImage2);
    ShowRectangle(*maskImage2, target, size);
}

void TutorialMask::ShowMask3(Vec3 target, Vec2 size) const {
    ShowRectangle(*maskImage3, target, size);
}

void TutorialMask::HideMask() const {
    for (const auto image : {maskImage, maskImage2, maskImage3, fullMaskImage}) image->Object().SetActive(false);
    maskImage->GetRect().SetSize(Vec2(k_DefaultRadius));
}

float TutorialMask::GetRadius(const Image& image) {
    constexpr float kRoom = 1.1F;  // Factor on the image's larger side.
    // An image of 100 by 80 gives a circle 110 wide.
    return kRoom * std::max(image.GetRect().Width(), image.GetRect().Height());
}

void TutorialMask::ShowRectangle(const Image& hole, Vec3 target, Vec2 size) const {
    hole.GetRect().SetSize(size);
    hole.Object().SetPosition(target).SetActive(true);
    fullMaskImage->Object().SetActive(true);
}

void TutorialMask::LetPointerThrough(const Image& hole) const {
    fullMaskImage->Get<MaskControl>()->SetMask(hole.Object());
}
