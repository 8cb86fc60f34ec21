#pragma once

#include "engine/scene/Component.h"

class Text;

/// Over a building of the base: its price or its level.
class UINodeMainBuilding : public Component {
public:
    Ref<SceneObject> m_goPrice;
    Ref<Text> priceText;
    Ref<SceneObject> m_goLevel;
    Ref<Text> m_txtLevel;

    void ShowPrice(int price);
    void HidePrice() { m_goPrice->SetActive(false); }
    /// Level 0 hides it, and it does not come up while the price is shown.
    void ShowLevel(int level);
    void HideLevel() { m_goLevel->SetActive(false); }
};
