/*
 * Extends the common card view with a price and three resizing feedbacks, and registers a figure
 * template for each soldier. The card view has to be built first, because the price frame looks up
 * a child of it.
 */
#include "content/reserve/DeployCard.h"

#include "content/cards/CardView.h"
#include "content/units/Figures.h"
#include "content/widgets/Kit.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/NumberText.h"
#include "game/ui/cards/UI_Building.h"
#include "game/ui/cards/UI_BuildingFrame.h"

namespace {

constexpr Vec2 kCardSize = CardSize(170);
constexpr float kBottomGap = 300;  ///< Clears the bottom bar.

Text& PriceTag(SceneObject& card, const char* name) {
    return Counter(card, name, Icons::kCoin, Around(Align::kTop, {10, 14}, {130, 56}));
}

UI_BuildingFrame& AddPriceFrame(SceneObject& card) {
    auto& frame = card.Add<UI_BuildingFrame>();
    frame.priceText = PriceTag(card, "Price");
    frame.coinObj = frame.priceText->Object().Parent();
    frame.priceText2 = PriceTag(card, "GreyPrice");
    frame.priceText2->color = Theme::kMuted;
    // The grey price lies exactly over the normal one, so it starts hidden. The parent is taken
    // because it holds the coin as well as the number.
    frame.coinGreyObj = Hidden(*frame.priceText2->Object().Parent());
    // Find is dereferenced unchecked, so the card must already have a child named "Frame".
    frame.Fx_Red = AddFeedback(card).Tint(*card.Find("Frame"), Theme::kDanger, kWhite, 0.5F);
    return frame;
}

FeedbackPlayer& Resizing(SceneObject& card, float scale) {
    // Starts from the present scale, so a resize that interrupts another does not jump.
    return AddFeedback(card).Scale(card, FeedbackPlayer::kFromHere, scale, 0.12F);
}

}  // namespace

void BuildDeployCard(SceneObject& root) {
    UI_Building& view = BuildCardView(Put(root, At(Align::kBottom, {0, kBottomGap}, kCardSize)));
    view.takesPointer = true;
    view.buildingFrame = AddPriceFrame(root);
    view.fx_normal = Resizing(root, 1);
    view.fx_bigger = Resizing(root, 1.1F);
    view.fx_smaller = Resizing(root, 0.7F);
}

void RegisterDeployPreviews(AssetCatalogue& catalogue) {
    // Card ids count from 1, so the last one equals SoldierCount().
    for (int cardId = 1; cardId <= SoldierCount(); ++cardId) {
        const std::string model = SoldierName(cardId);
        catalogue.AddTemplate(Formatted("Assets/Games/Prefabs/Units/Barrack/{}.prefab", model), {},
                              {model, [cardId](SceneObject& root) { AddSoldierFigure(root, cardId); }});
    }
}
