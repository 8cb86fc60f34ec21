/*
 * Builds the popup that asks whether to sell a soldier, and gives the page component its price
 * text, its two answer buttons and the frame's own effects for showing and hiding.
 */
#include "content/reserve/SellPage.h"

#include "content/widgets/Kit.h"
#include "game/ui/reserve/View_SellPage.h"

void BuildSellPage(SceneObject& root) {
    constexpr Vec2 kButtonSize{350, 150};
    auto& page = root.Add<View_SellPage>();
    const PopupParts popup = PopupFrame(root, "Sell", {840, 720});
    // The frame comes with a close button; hiding it leaves No and Yes as the answers.
    Hidden(popup.close);
    page.m_FxShow = popup.show;
    page.m_FxHide = popup.hide;

    Label(popup.body, "Question", "Sell this soldier?", DockTop(90, 10), Theme::kHeading);
    auto& deal = Row(Well(popup.body, "Deal", DockTop(210, 120, 10), Theme::kPanel), 50);
    Picture(deal, "Icon", "Icon/Sell", Sized(160, 160));
    page.m_txtSiliver = Counter(deal, "Price", Icons::kCoin, Sized(320, 100));
    page.m_btnNo = TextButton(popup.body, "No", "No", At(Align::kBottomLeft, {10, 0}, kButtonSize), Theme::kDanger);
    page.m_btnYes = TextButton(popup.body, "Yes", "Yes", At(Align::kBottomRight, {-10, 0}, kButtonSize), Theme::kGo);
}
