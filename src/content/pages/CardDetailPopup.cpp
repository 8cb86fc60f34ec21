/*
 * Builds the popup for one card and wires its widgets into UI_CardCatalogPopup through that
 * component's fields. The order of the steps matters: AddStage creates m_cardCell, which the
 * paging arrows, the refusal shake and the celebration reach into, and AddStats fills
 * m_descContent before AddCelebration loops over it. The sections hang from the top of the body at
 * fixed offsets, so changing one height means moving those beneath it.
 */
#include "content/pages/CardDetailPopup.h"

#include "content/cards/CatalogCell.h"
#include "content/widgets/Kit.h"
#include "engine/ui/UiGroup.h"
#include "game/services/NewAudioController.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/UI_CardCatalogPopup.h"

namespace {

constexpr float kStageHeight = 540;
constexpr float kCardScale = 1.38F;
constexpr Spot kUpgradeSpot = At(Align::kBottom, {}, {480, 180});

// Takes `side` as an alignment, whose x of 0 or 1 becomes an `outward` of -1 or 1. On the right
// that gives 1: the button sits 36 units in from the edge, its icon is mirrored, and a press
// slides the card in from 70 units to the right. It reads m_cardCell, so the cell has to exist
// first.
SceneObject& PagingArrow(UI_CardCatalogPopup& popup, Holder stage, const char* name, Vec2 side) {
    const float outward = side.x * 2 - 1;
    Button& arrow = IconButton(stage, name, "Icon/Back", At(side, {-outward * 36, 0}, Vec2(132)));
    arrow.Object().Find("Face/Icon")->SetLocalScale({-outward, 1, 1});
    SceneObject& card = popup.m_cardCell->Object();
    auto& slide = AddFeedback(*stage).Move(card, {outward * 70, 0, 0}, Vec3(), 0.2F, Ease::OutBack);
    arrow.onClick.Add(&slide, &FeedbackPlayer::Play);
    arrow.onClick.Add(&NewAudioController::ClickBtn);
    return arrow.Object();
}

SceneObject& AddStage(UI_CardCatalogPopup& popup, Holder body) {
    SceneObject& stage = Well(body, "Stage", DockTop(kStageHeight, 8)).Object();
    // The 900-unit sunburst is taller than the 540-unit stage, so without the clip it would spill
    // over the name and the stats.
    stage.Add<ClipArea>();
    Sunburst(stage, Centered(Vec2(900), {0, 30}), Theme::kSky.WithAlpha(0.4F));

    SceneObject& stand = Node(stage, "Stand", Centered(kCatalogCellSize)).SetLocalScale(kCardScale);
    // Presses pass the enlarged cell by; paging goes through the arrows, which stand outside this
    // group.
    stand.Add<UiGroup>().takesPointer = false;
    popup.m_cardCell = CatalogCell(stand);
    Hidden(*popup.m_cardCell->m_txtName);
    popup.m_btnLeft = PagingArrow(popup, stage, "Previous", Align::kLeft);
    popup.m_btnRight = PagingArrow(popup, stage, "Next", Align::kRight);
    return stage;
}

/// The popup finds the mark and the texts by their places among the children.
SceneObject& StatTile(Holder row, const char* name, const char* icon) {
    // Child order is a contract here: Plate, Mark, Icon, Name, Texts, and within Texts the value
    // before the gain. The celebration also picks its target by kTextsChild, so a new child
    // belongs at the end.
    SceneObject& tile = Node(row, name, Growing(160));
    Plate(tile, "Plate", Fill(), Theme::kPanel);
    Bob(Picture(tile, "Mark", "Icon/ArrowUp", Around(Align::kTopRight, {-26, -16}, Vec2(60))), 8);
    Picture(tile, "Icon", icon, At(Align::kTop, {-76, -18}, Vec2(56)));
    Label(tile, "Name", name, At(Align::kTop, {46, -22}, {170, 52}), Theme::Type(36, Align::kLeft), Theme::kSoftText);
    auto& texts = Row(Node(tile, "Texts", DockBottom(70, 14)), 12);
    InlineLabel(texts, "Value", "0", 52);
    InlineLabel(texts, "Gain", "", 38, Theme::kGoodText);
    return tile;
}

void AddStats(UI_CardCatalogPopup& popup, Holder body) {
    auto& row = Row(Node(body, "Stats", DockTop(160, 750)), 14);
    // A braced list is evaluated left to right, so the tiles stand in the row in the same order as
    // in m_descContent.
    popup.m_descContent = {StatTile(row, "DPS", "Icon/Attack"), StatTile(row, "Health", "Icon/Health"),
                           StatTile(row, "Shield", "Icon/Shield")};
}

void AddSkill(UI_CardCatalogPopup& popup, Holder body) {
    Image& plate = Plate(body, "Skill", DockTop(190, 924), Theme::kPanel);
    popup.m_imgBuff = {Picture(plate, "Icon", "", At(Align::kLeft, {26, 0}, Vec2(128)))};
    Label(plate, "Heading", "Bond skill", Fill({176, 16, 24, 122}), Theme::Type(40, Align::kLeft));
    const auto description = [&](const char* name, Color color) -> Text& {
        return Label(plate, name, "", Fill({176, 70, 24, 18}), Theme::Wrapped(36, Align::kLeft), color);
    };
    popup.m_txtBuffGreen = description("Owned", Theme::kGoodText);
    popup.m_txtBuffGrey = description("Locked", Theme::kMuted.Lighter(0.4F));
}

SceneObject& MaxLevelPlate(Holder lock) {
    Image& cover = Sheet(lock, "MaxLevel", Inset(-4), Theme::kPage);
    cover.blocksPointer = false;
    auto& row = Row(Well(cover, "Plate", Centered({480, 130})), 14);
    Picture(row, "Icon", "Icon/Crown", Sized(84, 84));
    InlineLabel(row, "Label", "Max level", 60, Theme::kGoldText);
    return cover.Object();
}

void AddUpgrade(UI_CardCatalogPopup& popup, Holder body) {
    // Seen only where there is no button, which is on a locked card.
    Label(body, "Hint", "Build up your base to unlock", At(Align::kBottom, {0, 30}, {400, 120}), Theme::Wrapped(42),
          Theme::kGoldText);
    const PriceButtonParts upgrade = PriceButton(body, "Upgrade", "Upgrade", Icons::kGold, kUpgradeSpot);
    popup.m_btnUpgrade = upgrade.button;
    popup.m_coin = upgrade.price;

    // Stands on exactly the same spot as the real button, so the two must not show together. A
    // press does not squash it but shakes the price and the card's slider.
    const PriceButtonParts lock =
        PriceButton(body, "UpgradeLock", "Upgrade", Icons::kGold, kUpgradeSpot, Theme::kMuted);
    lock.button.squash = 0;
    popup.m_btnLock = lock.button.Object();
    popup.m_coinGrey = lock.price;
    auto& refusal = AddFeedback(*popup.m_btnLock)
                        .Shake(*popup.m_btnLock->Find("Face/Cost"), {12, 0, 0}, 0.3F)
                        .Shake(popup.m_cardCell->m_Slider->Object(), {10, 0, 0}, 0.3F)
                        .Sound("game_card_cancel");
    lock.button.onClick.Add(&refusal, &FeedbackPlayer::Play);
    popup.m_goMaxLevel = MaxLevelPlate(lock.body);
}

void AddSparkles(FeedbackPlayer& player, SceneObject& burst) {
    constexpr int kSparkles = 12;
    for (int i = 0; i < kSparkles; ++i) {
        const bool isFar = i % 2 == 0;
        const float angle = Radians(360.0F * static_cast<float>(i) / kSparkles);
        // Twelve sparkles leave at 30-degree steps, stretched 1.4 times sideways into an oval.
        // Even ones are gold and fly far, odd ones white and near: i = 0 ends at (406, 0) and i =
        // 3 at (0, 220).
        const Vec3 flight = Vec3(std::cos(angle) * 1.4F, std::sin(angle), 0) * (isFar ? 290.0F : 220.0F);
        const Color color = isFar ? Theme::kGoldText : kWhite;
        SceneObject& sparkle = Picture(burst, "Sparkle", "Kit/Sparkle", Centered(Vec2(80)), color).Object();
        player.Move(sparkle, Vec3(), flight, 0.8F, Ease::OutQuad).Scale(sparkle, 1.2F, 0, 0.9F, Ease::InQuad);
    }
}

/// Starts with the card's own flash and outlasts it, to greet the new numbers.
void AddCelebration(UI_CardCatalogPopup& popup, SceneObject& stage) {
    // The burst starts hidden, and the player sits on the stage rather than on the burst, since it
    // is what shows the burst while it runs.
    SceneObject& burst = Hidden(Node(stage, "Celebration"));
    SceneObject& ring = Picture(burst, "Ring", "Kit/Ring", Centered(Vec2(300)), Theme::kGoldText).Object();
    auto& player = AddFeedback(stage).ShowMeanwhile(burst).Scale(ring, 0.6F, 3, 0.5F).Fade(ring, 0.8F, 0, 0.5F);
    AddSparkles(player, burst);
    SceneObject& cheer =
        Label(burst, "Cheer", "Level up!", DockTop(130, 16), Theme::Type(100), Theme::kGoldText).Object();
    // The fade from 1 to 1 in no time restores the opacity that the closing fade of the previous
    // run left at 0.
    player.Scale(cheer, 0, 1, 0.3F, Ease::OutBack).Fade(cheer, 1, 1, 0).Wait(0.42F);
    player.Punch(popup.m_cardCell->m_txtLevel->Object(), 0.6F, 0.4F);
    for (const auto tile : popup.m_descContent) player.Punch(tile->Child(UI_CardCatalogPopup::kTextsChild), 0.3F, 0.4F);
    player.Wait(0.6F).Fade(cheer, 1, 0, 0.25F);
    // Plays when the card's own level-up object is shown, which is how the two start together.
    AddFeedback(*popup.m_cardCell->m_aniLevelUp).Call([started = Ref(player)] { PlayFeedback(started); }).Autoplay();
}

}  // namespace

void BuildCardDetailPopup(SceneObject& root) {
    auto& popup = root.Add<UI_CardCatalogPopup>();
    const PopupParts frame = PopupFrame(root, "", {960, 1510});
    frame.dim.Object().Add<Button>().squash = 0;
    frame.title.Object().Parent()->Get<Image>()->color = Theme::kPanel;
    popup.m_txtTitle = frame.title;
    popup.m_btnClose = frame.close.Object();
    popup.m_btnClose2 = frame.dim.Object();
    popup.m_FxShow = frame.show;
    popup.m_FxHide = frame.hide;

    SceneObject& stage = AddStage(popup, frame.body);
    popup.m_txtHeroName = Label(frame.body, "Name", "", DockTop(92, 562), Theme::Type(76));
    popup.m_txtHeroDesc =
        Label(frame.body, "Description", "", DockTop(88, 648, 10), Theme::Wrapped(36), Theme::kSoftText);
    AddStats(popup, frame.body);
    AddSkill(popup, frame.body);
    AddUpgrade(popup, frame.body);
    AddCelebration(popup, stage);
}
