/*
 * Assembles one collection cell and fills the references of its UI_CardCatalogCell.
 * BuildCatalogCell runs the steps in a fixed order: the card comes first because the level-up
 * flash looks it up through the cell. The lock, the full-bar overlay, the swap arrow, the flash
 * and the menu buttons start hidden or are handed over for the cell to switch.
 */
#include "content/cards/CatalogCell.h"

#include "content/cards/CardView.h"
#include "content/widgets/Kit.h"
#include "game/ui/collection/UI_CardCatalogCell.h"

namespace {

// 236 wide gives 295 high. With the bar's 52 that makes 347 of the cell's 352, so raising either
// height makes card and bar collide.
constexpr Vec2 kCard = CardSize(kCatalogCellSize.x);
constexpr float kBarHeight = 52;
constexpr Vec2 kMenuButton{kCard.x, Theme::kSmallestTarget};

void AddLock(UI_CardCatalogCell& cell, SceneObject& card) {
    Image& shade = Well(card, "Lock", Inset(3), Theme::kInk.WithAlpha(0.74F));
    Picture(shade, "Icon", "Icon/Lock", At(Align::kTop, {0, -62}, Vec2(80)));
    cell.m_goLock = shade.Object();
    cell.m_txtLockLevel =
        Label(shade, "Condition", "Locked", DockBottom(126, 12, 14), Theme::Wrapped(30), Theme::kGoldText);
}

void AddCard(UI_CardCatalogCell& cell) {
    const CardFaceParts face = CardFace(cell, "Card", At(Align::kTop, {}, kCard));
    cell.m_imgRarityBg = face.frame;
    cell.m_imgCard = face.art;
    cell.m_btnShowPopup = face.root.Add<Button>();
    // Keeps the level readable over busy art.
    Stretched(face.root, "Shadow", "Kit/Fade", DockBottom(96, 12, 12), Theme::kInk.WithAlpha(0.85F))
        .Object()
        .SetLocalScale({1, -1, 1});
    // The lock goes in before the name and level, which therefore follow it in sibling order.
    AddLock(cell, face.root);
    cell.m_txtName = Label(face.root, "Name", "", DockTop(48, 10, 12), Theme::Type(38));
    cell.m_txtLevel = Label(face.root, "Level", "", DockBottom(54, 10, 12), Theme::Type(44));
    cell.m_FxShake = AddFeedback(face.root).Wobble(face.root, {0, 0, 3}, 0.3F).Loop();
}

/// The bar turns green, and an arrow bobs at its end, once the copies are enough.
void AddProgress(UI_CardCatalogCell& cell) {
    const BarParts bar = Bar(cell, "Copies", DockBottom(kBarHeight, 0, 4), Theme::kSky);
    cell.m_Slider = bar.slider;
    cell.m_txtSlider = bar.label;

    Image& full = Stretched(bar.slider, "Ready", "Kit/BarFill", Inset(kBarHeight * 0.12F), Theme::kGo);
    // Copies the border scale of the normal fill, so that the green overlay has the same corners.
    full.borderScale = bar.fill.borderScale;
    Bob(Picture(full, "Arrow", "Icon/ArrowUp", Around(Align::kLeft, {12, 6}, Vec2(68))), 10);
    // The overlay was added after the label, so the label is moved to the end again to stay on top
    // of it.
    bar.label.Object().SetAsLastSibling();
    cell.m_tipLevelUp = Hidden(full).Object();
}

void AddSwapArrow(UI_CardCatalogCell& cell) {
    SceneObject& arrow = Node(cell, "SwapArrow", Around(Align::kBottom, {0, -56}, Vec2(104)));
    Bob(Picture(arrow, "Icon", "Icon/Swap"), 14);
    cell.m_arrow = Hidden(arrow);
}

// Needs the button that AddCard stores. The white fades from 0.9 to 0 in the same 0.38 seconds as
// the card's punch.
void AddLevelUpFlash(UI_CardCatalogCell& cell) {
    SceneObject& card = cell.BtnShowPopup();
    SceneObject& flash = Node(card, "LevelUp");
    SceneObject& white = Well(flash, "White", Inset(3), kWhite).Object();
    AddFeedback(flash).Fade(white, 0.9F, 0, 0.38F, Ease::InQuad).Punch(card, 0.16F, 0.38F).Autoplay();
    cell.m_aniLevelUp = Hidden(flash);
}

// The caption doubles as the object's name, so captions should differ within a cell.
SceneObject& MenuButton(Holder cell, const char* caption, float lift, Color color) {
    SceneObject& button =
        TextButton(cell, caption, caption, At(Align::kBottom, {0, lift}, kMenuButton), color).Object();
    AddFeedback(button).Scale(button, 0.85F, 1, 0.16F, Ease::OutBack).Autoplay();
    return Hidden(button);
}

void AddMenu(UI_CardCatalogCell& cell) {
    // "Use" hangs one button height lower than the others, less an overlap of 4. "Info" and
    // "Upgrade" share a single place, so they are alternatives to one another.
    cell.m_equipBtn = MenuButton(cell, "Use", 4 - kMenuButton.y, Theme::kAction);
    cell.m_infoBtn = MenuButton(cell, "Info", 0, Theme::kBlue);
    cell.m_upgradeBtn = MenuButton(cell, "Upgrade", 0, Theme::kGo);
    // Every menu has this button, so the frame around the chosen card comes and goes with it.
    Stretched(*cell.m_equipBtn, "Chosen", "Kit/Outline", Fill({-8, -kCatalogCellSize.y - 4, -8, -8}), Theme::kGoldText);
}

void BuildCatalogCell(SceneObject& root) {
    auto& cell = Put(root, Centered(kCatalogCellSize)).Add<UI_CardCatalogCell>();
    AddCard(cell);
    AddProgress(cell);
    AddSwapArrow(cell);
    AddLevelUpFlash(cell);
    AddMenu(cell);
}

}  // namespace

UI_CardCatalogCell& CatalogCell(Holder parent) {
    return *Instantiate(Template("Cell", BuildCatalogCell), *parent).Get<UI_CardCatalogCell>();
}
