#pragma once

#include <optional>

#include "engine/scene/Component.h"

class FeedbackPlayer;

/// Dresses one level's model for how far its mask has risen: scaffolding and dust until it stands, and then a cheer.
class ConstructionSite : public Component {
public:
    Ref<SceneObject> mask;
    Ref<SceneObject> works;      ///< Shown until the level stands.
    Ref<SceneObject> fittings;   ///< Shown from then on.
    Ref<SceneObject> vacantLot;  ///< Cleared for good.
    Ref<SceneObject> priceSpot;  ///< Shared by all levels; it goes to the one that is being built.
    Vec3 pricePlace{};
    Ref<FeedbackPlayer> onRise;
    Ref<FeedbackPlayer> onComplete;

private:
    void OnLateUpdate() override;
    void Dress(float progress) const;

    std::optional<float> shownProgress_;
};
