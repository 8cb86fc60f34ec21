/*
 * Builds the nodes of a hidden card panel and of a scrolling list of king cards, and hands their
 * texts, images and objects to the fields of the game's own UI components. Both share one cell
 * layout: the card on the left, and beside it a head with name and stats above a well for the
 * skill. The king's cell then swaps the stats for a lock.
 */
#include "content/cards/CardInfoPanel.h"

#include "content/cards/CardView.h"
#include "content/widgets/Kit.h"
#include "game/ui/cards/UI_Building.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/cards/UI_PanelKing.h"

namespace {

constexpr float kPadding = 26;
constexpr Vec2 kCard = CardSize(172);
constexpr float kTextLeft = kCard.x + 2 * kPadding;
constexpr float kHeadHeight = 76;
constexpr float kSkillHeight = 124;
constexpr Color kIdleSkill = Hex(0x9AA5CC);

// The node starts with no width and takes it from its icon and value, so a longer number widens
// the stat. The dash stands until a value is set.
Text& AddStat(Holder row, std::string name, std::string_view icon) {
    auto& stat = Row(Node(row, std::move(name), Sized(0, kHeadHeight)), 4);
    stat.fitWidth = true;
    Picture(stat, "Icon", icon, Sized(50, 50));
    return InlineLabel(stat, "Value", "-", 38);
}

/// Returns the row of stats.
SceneObject& AddHead(UI_KingCardCell& cell, SceneObject& text) {
    SceneObject& head = Node(text, "Head", DockTop(kHeadHeight));
    cell.m_textName = Label(head, "Name", "", DockLeft(290), Theme::Type(52, Align::kLeft));
    auto& stats = Row(Node(head, "Stats"), 20, Align::kRight);
    cell.m_txtATK = AddStat(stats, "Attack", "Icon/Attack");
    cell.m_txtHP = AddStat(stats, "Health", "Icon/Health");
    cell.m_txtShield = AddStat(stats, "Shield", "Icon/Shield");
    // The whole stat, not just its number, so that switching it off takes the icon along.
    cell.m_goShield = cell.m_txtShield->Object().Parent();
    return stats.Object();
}

void AddSkill(UI_KingCardCell& cell, SceneObject& text) {
    Image& well = Well(text, "Bond", DockBottom(kSkillHeight));
    // Both looks fill the same area of the well. The icon is a child of its label, so it shows and
    // hides with it, and its negative offset puts it in the label's left inset of 118.
    const auto look = [&](const char* name, Color ink, Color iconTint) -> Text& {
        Text& label = Label(well, name, "", Fill({118, 6, 14, 6}), Theme::Wrapped(36, Align::kLeft), ink);
        cell.m_imgBuff.emplace_back(Picture(label, "Icon", "", Around(Align::kLeft, {-58, 0}, Vec2(84)), iconTint));
        return label;
    };
    // The order of these two calls fixes the order of `m_imgBuff`: the active icon first, then the
    // idle one.
    cell.m_txtBuffGreen = look("Active", Theme::kGoodText, kWhite);
    cell.m_txtBuffGrey = look("Idle", kIdleSkill, kIdleSkill);
}

struct CellParts {
    UI_KingCardCell& cell;
    SceneObject& stats;
};

CellParts BuildCell(SceneObject& root) {
    auto& cell = root.Add<UI_KingCardCell>();
    Image& back = Stretched(root, "Back", "Kit/Panel", Fill(), Theme::kPanel);
    cell.bg = back.GetRect();
    cell.card = BuildCardView(Node(back, "Card", At(Align::kLeft, {kPadding, 0}, kCard)));
    SceneObject& text = Node(back, "Text", Fill({kTextLeft, kPadding, kPadding, kPadding + 4}));
    AddSkill(cell, text);
    return {cell, AddHead(cell, text)};
}

/// King cards have no stats, so the arena that unlocks one takes their place.
void BuildKingCell(SceneObject& root) {
    const auto [cell, stats] = BuildCell(Put(root, Sized(0, kCardInfoHeight)));
    // The stats are switched off rather than left out, since the cell's fields already refer to
    // them. The lock goes under the same head, aligned right as they were.
    stats.SetActive(false);
    auto& lock = Row(Node(*stats.Parent(), "Lock"), 8, Align::kRight);
    Picture(lock, "Icon", "Icon/Lock", Sized(54, 54));
    cell.m_txtLockLevel = InlineLabel(lock, "Arena", "", 36, Theme::kGoldText);
    cell.m_goLock = lock.Object();
}

}  // namespace

UI_KingCardCell& CardInfoPanel(Holder parent, Spot spot) {
    SceneObject& root = Hidden(Node(parent, "CardInfo", spot));
    AddFeedback(root).Fade(root, 0, 1, 0.08F).Autoplay();
    return BuildCell(root).cell;
}

UI_PanelKing& KingCardList(Holder parent, std::string name, Spot spot) {
    // The component sits on the scrolling view, while the cards go under the list inside it;
    // `cardRoot` must be that list, where the first card is placed here.
    const ScrollListParts parts = ScrollList(parent, std::move(name), spot, 20, Insets::All(Theme::kMargin));
    Instantiate(Template("KingCard", BuildKingCell), parts.list.Object());
    auto& panel = parts.view.Object().Add<UI_PanelKing>();
    panel.cardRoot = parts.list.Object();
    return panel;
}
