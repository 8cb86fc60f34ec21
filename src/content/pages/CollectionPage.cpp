/*
 * Builds the cards tab as two panels that share the space under the tab buttons: the battle deck
 * over the scrolling collection, shown at first, and the king cards, which start hidden. Within
 * the deck's panel the build order is the drawing order, so the choice's shade dims the collection
 * but not the deck. Handles to the parts go into View_CollectionPage.
 */
#include "content/pages/CollectionPage.h"

#include "content/cards/CardInfoPanel.h"
#include "content/cards/CatalogCell.h"
#include "content/pages/HomeColumn.h"
#include "content/widgets/Kit.h"
#include "game/data/BaseData.h"
#include "game/ui/cards/UI_PanelKing.h"
#include "game/ui/collection/GridLayoutGroupReverse.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/View_CollectionPage.h"

namespace {

constexpr float kTabsHeight = 162;
constexpr float kDeckHeight = 466;
constexpr float kHeadingHeight = 80;
constexpr float kCellGap = 20;
constexpr float kMenuOverhang = 160;

/// A tab's two looks, the lit one first. Only the other is a button.
std::pair<SceneObject&, SceneObject&> PanelTab(Holder column, const std::string& caption, const char* icon, float x) {
    const auto look = [&](const char* state, Color color) -> Button& {
        const ButtonParts tab = BlankButton(column, caption + state, At(Align::kTop, {x, -26}, {440, 120}), color);
        auto& row = Row(Node(tab.face, "Caption"), 14);
        Picture(row, "Icon", icon, Sized(68, 68));
        InlineLabel(row, "Label", caption, 52);
        return tab.button;
    };
    Button& lit = look("On", Theme::kAction);
    lit.SetEnabled(false);
    return {lit.Object(), look("Off", Theme::kMuted).Object()};
}

void AddTabs(View_CollectionPage& page, Holder column) {
    // Tabs 440 wide at -232 and 232 leave a gap of 24 between them.
    std::tie(page.btn_deck_on, page.btn_deck_off) = PanelTab(column, "Deck", "Icon/Swords", -232);
    std::tie(page.btn_king_on, page.btn_king_off) = PanelTab(column, "Kings", "Icon/Crown", 232);
}

void AddHeading(Holder parent, std::string_view text, float gap) {
    auto& row = Row(Node(parent, "Heading", DockTop(kHeadingHeight, gap, 44)), 24);
    Sheet(row, "LeftRule", Growing(4), kWhite.WithAlpha(0.18F));
    InlineLabel(row, "Label", text, 48);
    Sheet(row, "RightRule", Growing(4), kWhite.WithAlpha(0.18F));
}

SceneObject& AddCollection(Holder panel) {
    AddHeading(panel, "Collection", kDeckHeight + 4);
    const Spot below = Fill({0, kDeckHeight + kHeadingHeight, 0, 0});
    // The bottom padding lets the last row scroll clear of what overhangs the end of the list.
    const ScrollListParts scroll = ScrollList(panel, "Collection", below, 0, {0, 10, 0, kMenuOverhang});
    auto& grid = Node(scroll.list, "Cards", Sized(kColumnWidth, 0)).Add<GridLayoutGroupReverse>();
    grid.constraint = GridConstraint::FixedColumnCount;
    // The same column count, cell size and gap as in the deck's row, so the cards line up under
    // it.
    grid.constraintCount = BaseData::MaxBattleCardCount;
    grid.cellSize = kCatalogCellSize;
    grid.spacing = Vec2(kCellGap);
    grid.childAlignment = Align::kTop;
    // The node starts with no height, so the grid has to grow it to fit its rows for the list to
    // scroll over them.
    grid.fitHeight = true;
    CatalogCell(grid);
    return grid.Object();
}

/// It lets presses through: one on any other card ends the choice.
SceneObject& AddChoiceShade(Holder panel) {
    SceneObject& shade = Stretched(panel, "Choice", "", Inset(-600), Theme::kDim.WithAlpha(0.68F)).Object();
    AddFeedback(shade).Fade(shade, 0, 1, 0.15F).Autoplay();
    // The shade reaches 600 units past the panel, so its top is 600 too high: -600 leads back to
    // the panel's top, 466 more to the deck's foot and 120 below that, or -1186 in all.
    Image& hint = Pill(shade, "Hint", At(Align::kTop, {0, -600 - kDeckHeight - 120}, {800, 110}), Theme::kBlue);
    Label(hint, "Label", "Tap a card to replace it", Fill(), Theme::Type(52));
    PopIn(hint);
    return Hidden(shade);
}

SceneObject& AddDeck(Holder panel) {
    Image& deck = Panel(panel, "Deck", DockTop(kDeckHeight, 0, 14));
    AddHeading(deck, "Battle Deck", 8);
    auto& row = Row(Node(deck, "Cards", DockTop(kCatalogCellSize.y, kHeadingHeight + 6)), kCellGap);
    for (int i = 0; i < BaseData::MaxBattleCardCount; ++i) {
        UI_CardCatalogCell& cell = CatalogCell(row);
        SceneObject& card = cell.BtnShowPopup();
        // Staggers the punches into a wave: the card at i = 2 waits 0.08 s.
        AddFeedback(card).Wait(0.04F * static_cast<float>(i)).Punch(card, 0.08F, 0.3F).Autoplay();
    }
    return row.Object();
}

}  // namespace

void BuildCollectionPage(SceneObject& root) {
    auto& page = root.Add<View_CollectionPage>();
    SceneObject& column = TabColumn(root);
    const Spot belowTabs = Fill({0, kTabsHeight, 0, 0});

    SceneObject& cards = Node(column, "DeckPanel", belowTabs);
    page.panelDeck = cards;
    page.m_collectionCards = AddCollection(cards);
    page.m_chooseBg = AddChoiceShade(cards);
    page.m_battleCards = AddDeck(cards);
    page.m_switchTip = Hidden(Label(cards, "SwitchTip", "Choose a card for your deck", DockBottom(80, 60))).Object();

    page.panelKing = Hidden(Node(column, "KingPanel", belowTabs));
    page.ui_panelKing = KingCardList(*page.panelKing, "Kings", Fill());
    // Added last, the tabs lie above the shade, which reaches up over them.
    AddTabs(page, column);
}
