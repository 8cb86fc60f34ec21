/*
 * Builds two full-screen reward scenes on the same lit stage: a page with a card pack and a row of
 * reward cells, and a popup for a newly unlocked unit. AddStage, Headline and ContinueHint supply
 * the shared parts, and each builder centres the stage's light on its own prize. The objects the
 * game must fill, show or press are stored in the view. The entrance effects are stored there too,
 * without Autoplay, so the view decides when they start.
 */
#include "content/pages/RewardPages.h"

#include "content/cards/CardView.h"
#include "content/widgets/Confetti.h"
#include "content/widgets/Kit.h"
#include "engine/render/SpriteLibrary.h"
#include "game/ui/rewards/UI_CardRewardCell.h"
#include "game/ui/rewards/View_HeroUnlockPopup.h"
#include "game/ui/rewards/View_RewardPage.h"

namespace {

// Four cells with gaps of 22 take 4 * 236 + 3 * 22 = 1010 of the 1040 that the page's row is wide.
constexpr float kCellWidth = 236;
/// The unlock popup leaves the base in view for this long, while the new building is cheered.
constexpr float kUnlockDelay = 0.8F;

/// Lies over a page's close button.
SceneObject& ContinueHint(SceneObject& root) {
    Text& hint = Label(root, "Continue", "Tap to continue", Centered({800, 80}, {0, -600}), Theme::Type(52));
    Breathe(hint);
    return hint.Object();
}

SceneObject& Headline(SceneObject& root, std::string_view text) {
    return Label(root, "Title", text, Centered({960, 140}, {0, 590}), Theme::Type(110), Theme::kGoldText).Object();
}

/// A blue stage, lit from behind the prize.
void AddStage(SceneObject& root, Vec2 prizeAt) {
    Sheet(root, "Backdrop", kFullBleed, Theme::kPanel);
    Picture(root, "Light", "Kit/Glow", Centered(Vec2(2300), prizeAt), Theme::kBlue);
    Sunburst(root, Centered(Vec2(1200), prizeAt), Theme::kSky.WithAlpha(0.6F));
    Picture(root, "Halo", "Kit/Glow", Centered(Vec2(820), prizeAt), kWhite.WithAlpha(0.7F));
}

void BuildRewardCell(SceneObject& root) {
    auto& cell = Put(root, Centered(CardSize(kCellWidth))).Add<UI_CardRewardCell>();
    // Added before the card so that it glows from behind, reaching 130 past the cell on each side.
    SceneObject& flare = Picture(root, "Flare", "Kit/Glow", Inset(-130), Theme::kGoldText).Object();
    const CardFaceParts face = CardFace(root, "Card", Fill());
    cell.m_imgRarityBg = face.frame;
    cell.m_imgReward = face.art;
    // The sprite name is a lookup key and has to match the library's spelling letter for letter.
    cell.m_iconGold = SpriteLibrary::Named("Icon/Glod256");

    // The count and the NEW pill hang from the card's root rather than the cell's, so they move,
    // scale and turn with the card in m_FxShow.
    Image& count = Pill(face.root, "Count", Around(Align::kBottom, {0, -14}, {210, 80}), Theme::kBlue);
    auto& row = Row(Node(count, "Row"), 4);
    cell.m_goChip = Picture(row, "Chip", "Icon/Cards", Sized(56, 56)).Object();
    cell.m_txtNum = InlineLabel(row, "Amount", "", 54);

    Image& isNew = Pill(face.root, "New", Around(Align::kTop, {}, {140, 56}), Theme::kDanger);
    Label(isNew, "Label", "NEW", Fill(), Theme::kSmall);
    cell.m_goNew = isNew.Object();

    // No Then() or Wait() separates these steps, so they run together: the card drops in from 380
    // above while it grows and straightens from 25 degrees. The flare takes longer, 0.7 seconds,
    // and stays at a quarter of its strength.
    cell.m_FxShow = AddFeedback(root)
                        .Move(face.root, kUp * 380.0F, Vec3(), 0.3F, Ease::OutCubic)
                        .Scale(face.root, 0.2F, 1, 0.35F, Ease::OutBack)
                        .Turn(face.root, Vec3(0, 0, 25), Vec3(), 0.35F, Ease::OutBack)
                        .Fade(flare, 1, 0.25F, 0.7F)
                        .Sound("game_card_pickup");
}

}  // namespace

void BuildRewardPage(SceneObject& root) {
    auto& page = root.Add<View_RewardPage>();
    AddStage(root, {0, 250});
    SceneObject& pack = Picture(root, "Pack", "Icon/CardPackEpic", Centered(Vec2(380), {0, 250})).Object();
    Bob(pack);
    SceneObject& title = Headline(root, "Rewards");

    page.m_tsContent = Row(Node(root, "Cells", Centered({1040, 340}, {0, -200})), 22).Object();
    // One cell is placed straight into m_tsContent, so the row already has a child before the game
    // adds rewards.
    Instantiate(Template("Cell", BuildRewardCell), page.m_tsContent);
    page.m_goContinue = ContinueHint(root);
    page.m_goPack = pack;
    page.m_btnClose = Hotspot(root, "Close");

    page.fxPopup = AddFeedback(root)
                       .Fade(root, 0, 1, 0.15F)
                       .Scale(title, 0.3F, 1, 0.35F, Ease::OutBack)
                       .Scale(pack, 0.3F, 1, 0.3F, Ease::OutBack)
                       .Wobble(pack, {0, 0, 12}, 0.8F);
    page.fxSoundPopup = AddFeedback(root).Sound("ui_reward_popup");
}

void BuildHeroUnlockPopup(SceneObject& root) {
    auto& page = root.Add<View_HeroUnlockPopup>();
    AddStage(root, {0, 110});
    Confetti(root);
    SceneObject& title = Headline(root, "New unit!");

    const CardFaceParts card = CardFace(root, "Card", Centered(CardSize(420), {0, 110}));
    // Replaces the frame sprite that CardFace set up. Unlike the reward cell, this popup does not
    // hand the frame to its view, just the picture and the name.
    card.frame.sprite = SpriteLibrary::Named("CardFrame/RewardCardWhite");
    page.m_imgIcon = card.art;
    page.m_txtName = Label(root, "Name", "", Centered({900, 120}, {0, -250}), Theme::kTitle);
    Label(root, "Note", "has joined your collection", Centered({900, 60}, {0, -340}), Theme::kBody, Theme::kSoftText);
    ContinueHint(root);
    page.m_btnCloseBg = Hotspot(root, "Close").Object();

    // The order matters. The close button is switched off and the root made transparent at once,
    // then both last through the wait, so an early tap cannot close a popup that is not yet in
    // view. The button comes back as the fade-in starts. The root is faded rather than
    // deactivated, since this player sits on it.
    page.m_FxShow = AddFeedback(root)
                        .Activate(*page.m_btnCloseBg, false)
                        .Fade(root, 0, 0, 0)
                        .Wait(kUnlockDelay)
                        .Activate(*page.m_btnCloseBg)
                        .Fade(root, 0, 1, 0.2F)
                        .Scale(title, 0.3F, 1, 0.35F, Ease::OutBack)
                        .Scale(card.root, 0, 1, 0.5F, Ease::OutBack)
                        .Turn(card.root, Vec3(0, 0, 200), Vec3(), 0.5F, Ease::OutCubic)
                        .Sound("ui_reward_popup");
}
