/*
 * Watches the mask's vertical scale and, when it changes, swaps the site's parts and plays the
 * matching feedback.
 */
#include "content/base/ConstructionSite.h"

#include "engine/motion/FeedbackPlayer.h"

void ConstructionSite::OnLateUpdate() {
    const float progress = mask->LocalScale().y;
    // Still empty on the first update, so the site is dressed once even if nothing moves.
    if (progress == shownProgress_) return;
    Dress(progress);

    // The first reading is no rise: a level that already stands doesn't cheer.
    const bool hasRisen = shownProgress_ && progress > *shownProgress_;
    shownProgress_ = progress;
    if (!hasRisen) return;
    if (progress >= 1) {
        onComplete->Play();
    } else if (!onRise->IsPlaying()) {
        onRise->Play();
    }
}

void ConstructionSite::Dress(float progress) const {
    const bool isBuilt = progress >= 1;
    vacantLot->SetActive(false);
    // Flattened, it would still show as a picture on the ground.
    mask->SetActive(progress > 0);
    works->SetActive(!isBuilt);
    fittings->SetActive(isBuilt);
    if (!isBuilt) priceSpot->SetLocalPosition(pricePlace);
}
