#pragma once

#include "engine/scene/Component.h"

class FeedbackPlayer;
class Text;
class View_GamePage;

/// The price on a card view that deploys its unit: red while the match coins do not cover it.
class UI_BuildingFrame : public Component {
public:
    Ref<SceneObject> coinObj;
    Ref<Text> priceText;
    Ref<SceneObject> coinGreyObj;  ///< Stands in while the card is over a slot that cannot take it.
    Ref<Text> priceText2;
    Ref<FeedbackPlayer> Fx_Red;

    void SetPrice(float newPrice);
    void SetPlacable(bool isPlacable);
    void SetPlaced() { ShowGroups(false, false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshPriceColor();
    void ShowGroups(bool live, bool grey);

    Ref<View_GamePage> gamePage;
    float price = 0;
};
