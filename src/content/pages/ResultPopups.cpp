/*
 * Builds the win, lose and draw popups from one shared frame. Each builder adds its view, lets
 * AddFrame make the banner, window and continue button for an Outcome, then fills the returned
 * window from the top with the opponent and from the bottom with loot tiles. The references it
 * stores in the view are how the game later writes amounts and plays the show effects. Entrance
 * delays are spread over these helpers, so a change to one timing affects the order in which
 * things appear.
 */
#include "content/pages/ResultPopups.h"

#include "content/widgets/Confetti.h"
#include "content/widgets/Kit.h"
#include "content/widgets/PlayerBadge.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/results/View_DrawPopup.h"
#include "game/ui/results/View_LosePopup.h"
#include "game/ui/results/View_WinPopup.h"

namespace {

constexpr Vec2 kBannerSize{900, 590};
// The banner's lower edge is at 470 - 590 / 2 = 175, just above the window's top edge at 170.
constexpr Vec2 kBannerPlace{0, 470};
constexpr Vec2 kButtonSize{560, 170};
constexpr float kWindowWidth = 900;
constexpr float kWindowTop = 170;  ///< Above the middle of the page.
// Covers the caption and the well of AddOpponent, which end 106 + 180 = 286 below the window's
// top.
constexpr float kOpponentHeight = 290;
// Covers the loot measured from the window's bottom: the caption ends at 336 + 70 = 406.
constexpr float kLootHeight = 430;

struct Outcome {
    const char* title;
    const char* banner;
    const char* sound;
    Color rays;
    Color button;
};

constexpr Outcome kVictory{"VICTORY", "Scene/Victory", "win", Theme::kGoldText.WithAlpha(0.8F), Theme::kGo};
constexpr Outcome kDefeat{"DEFEAT", "Scene/Defeat", "defeat", Theme::kDanger.WithAlpha(0.3F), Theme::kAction};
constexpr Outcome kDraw{"DRAW", "Scene/Draw", "draw", Theme::kSky.WithAlpha(0.5F), Theme::kAction};

SceneObject& AddBanner(SceneObject& root, const Outcome& outcome) {
    // The rays are added before the banner so that they lie behind it.
    PopIn(Sunburst(root, Centered(Vec2(1100), kBannerPlace + Vec2(0, 40)), outcome.rays), 0.25F);
    Image& banner = Picture(root, "Banner", outcome.banner, Centered(kBannerSize, kBannerPlace));
    Label(banner, "Title", outcome.title, Around({0.5F, 0.23F}, {}, {620, 120}), Theme::Type(100));
    return banner.Object();
}

/// Builds what the three have in common, and returns the empty window.
SceneObject& AddFrame(ResultPopup& popup, const Outcome& outcome, float windowHeight) {
    SceneObject& root = popup.Object();
    SceneObject& dim = Sheet(root, "Dim", kFullBleed, Theme::kDim).Object();
    SceneObject& banner = AddBanner(root, outcome);
    // Centered takes the middle, so half the height is subtracted to keep the top edge at
    // kWindowTop. A window 720 high is centred at 170 - 360 = -190 and ends at -550; a taller one
    // grows downward and leaves the banner clear.
    const Spot underTheBanner = Centered({kWindowWidth, windowHeight}, {0, kWindowTop - windowHeight / 2});
    SceneObject& window = Panel(root, "Window", underTheBanner, Theme::kPage).Object();
    PopIn(window, 0.3F);

    // The button follows the window's lower edge. For a height of 720 its centre is at 170 - 720 -
    // 150 = -700, which leaves 65 between the window and the button's top.
    const Spot underTheWindow = Centered(kButtonSize, {0, kWindowTop - windowHeight - 150});
    SceneObject& exit = Node(root, "Exit", underTheWindow);
    popup.m_btnContinue = TextButton(exit, "Continue", "Continue", Centered(kButtonSize), outcome.button);
    // Comes after the last of three loot tiles, whose delay is 0.91. A fourth tile would start at
    // 1.09, almost together with the button.
    PopIn(exit, 1.1F);
    Breathe(*popup.m_btnContinue, 0.04F);

    popup.m_FxShow = AddFeedback(root).Fade(dim, 0, 1, 0.25F).Fade(banner, 0, 1, 0.12F);
    // Continues the same player as the line above: the banner shrinks from 2.4 times its size
    // while it fades in, and Then() holds the squash back until it has landed.
    popup.m_FxShow->Scale(banner, 2.4F, 1, 0.26F, Ease::InQuad).Then().Squash(banner, 0.12F, 0.35F);
    popup.m_FxSoundShow = AddFeedback(root).Sound(outcome.sound);
    return window;
}

/// The opponent, with a picture of what became of them.
UI_PlayerInfo& AddOpponent(SceneObject& window, const char* caption, const char* picture, Color captionColor) {
    Label(window, "Fate", caption, DockTop(70, 30, Theme::kMargin), Theme::Type(48), captionColor);
    Image& well = Well(window, "Opponent", DockTop(180, 106, 40));
    Bob(Picture(well, "Picture", picture, At(Align::kRight, {-24, 0}, Vec2(170))), 8);
    return PlayerBadge(well, "Info", At(Align::kLeft, {22, 0}, {590, 140}));
}

SceneObject& AddLootRow(SceneObject& window, const char* caption) {
    Label(window, "LootCaption", caption, DockBottom(70, 336, Theme::kMargin), Theme::Type(48));
    // Three tiles of 256 with two gaps of 26 take 820, exactly the window's 900 less 40 at either
    // side. A fourth tile needs other sizes.
    return Row(Node(window, "Loot", DockBottom(280, 50, 40)), 26).Object();
}

/// Each tile lands a moment after the one before.
Text& AddLoot(SceneObject& row, const char* name, const char* icon) {
    // Counts the tiles already in the row, so this must run before the new plate is added. The
    // first three tiles get 0.55, 0.73 and 0.91 seconds.
    const float delay = 0.55F + 0.18F * static_cast<float>(row.ChildCount());
    Image& tile = Plate(row, name, Sized(256, 280));
    Picture(tile, "Glow", "Kit/Glow", At(Align::kTop, {}, Vec2(220)), kWhite.WithAlpha(0.45F));
    Picture(tile, "Icon", icon, At(Align::kTop, {0, -28}, Vec2(150)));
    PopIn(tile, delay).Sound("coin", 0.6F);
    return Label(Well(tile, "Foot", DockBottom(76, 18, 18)), "Amount", "0", Fill({8, 0, 8, 0}), Theme::Type(58));
}

}  // namespace

void BuildWinPopup(SceneObject& root) {
    auto& popup = root.Add<View_WinPopup>();
    SceneObject& window = AddFrame(popup, kVictory, kOpponentHeight + kLootHeight);
    popup.enemyInfo = AddOpponent(window, "Leader arrested!", "Icon/Handcuffs", Theme::kGoldText);
    SceneObject& loot = AddLootRow(window, "Rewards");
    popup.m_txtGold = AddLoot(loot, "Gold", Icons::kGold);
    popup.m_txtBrick = AddLoot(loot, "Bricks", Icons::kBrick);
    popup.m_txtCard = AddLoot(loot, "Cards", "Icon/CardPack");
    Confetti(root);
}

void BuildLosePopup(SceneObject& root) {
    auto& popup = root.Add<View_LosePopup>();
    SceneObject& window = AddFrame(popup, kDefeat, kOpponentHeight + kLootHeight);
    popup.enemyInfo = AddOpponent(window, "The leader got away", "Scene/Leader", Theme::kBadText);
    SceneObject& loot = AddLootRow(window, "You keep");
    popup.m_txtGold = AddLoot(loot, "Gold", Icons::kGold);
    popup.m_txtBrick = AddLoot(loot, "Bricks", Icons::kBrick);
}

void BuildDrawPopup(SceneObject& root) {
    auto& popup = root.Add<View_DrawPopup>();
    // A draw shows no opponent, so the window needs room for the loot alone: 440 high instead of
    // 720.
    SceneObject& loot = AddLootRow(AddFrame(popup, kDraw, kLootHeight + 10), "Nobody wins this one");
    popup.m_txtCoinNum = AddLoot(loot, "Gold", Icons::kGold);
    popup.m_txtTrophyNum = AddLoot(loot, "Trophies", Icons::kTrophy);
}
