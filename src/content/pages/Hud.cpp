/*
 * Builds the raid's HUD and hands its parts to View_GamePage. AddTopRow has to run before
 * ReadyPanel, which takes the player's badge from it, and AddBrickBurst needs a HUD that BuildHud
 * has filled, since the bricks fly to its counter. Several fields get widgets that stay hidden, so
 * that the view has something to write to while the screen shows nothing.
 */
#include "content/pages/Hud.h"

#include "content/board/BottomBar.h"
#include "content/cards/CardInfoPanel.h"
#include "content/reserve/MatchControls.h"
#include "content/widgets/Kit.h"
#include "content/widgets/PlayerBadge.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/FlyingParticles.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/UI_GamePower.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

namespace {

constexpr float kEdge = 24;
constexpr float kTopHeight = 210;
constexpr Vec2 kCounterSize{210, 72};
constexpr Vec2 kMarkSize{250, 52};

/// A strip of dusk behind the top row, so that it reads over any floor.
void AddShade(SceneObject& root) {
    Stretched(root, "Shade", "Kit/Fade", DockTop(kTopHeight + 80), Theme::kInk.WithAlpha(0.7F));
}

/// Flies to the icon of `counter`, which jumps as each brick lands.
SceneObject& BrickBurst(SceneObject& root, const Text& counter) {
    // `counter` has to be a text made by Counter: its parent is taken for the pill, and the pill
    // must hold a child called "Icon".
    SceneObject& pill = *counter.Object().Parent();
    const Ref<SceneObject> icon = pill.Find("Icon");
    const Ref<FeedbackPlayer> landing = AddFeedback(pill).Punch(pill, 0.18F, 0.2F).Sound("brick");
    // Captures by value: the refs are copied into the builder, so it does not depend on this
    // function's locals when the template runs it.
    const auto build = [icon, landing](SceneObject& burst) {
        // Built inactive, so that the particles wait until the burst is activated.
        auto& bricks = Put(burst, Centered(Vec2(100))).SetActive(false).Add<FlyingParticles>();
        bricks.sprite = SpriteLibrary::Named(Icons::kBrick);
        bricks.target = icon;
        bricks.onArrived.Add(landing.Get(), &FeedbackPlayer::Play);
    };
    return Instantiate(Template("BrickBurst", build), root);
}

void AddTopRow(SceneObject& root, View_GamePage& hud) {
    // Leaves the corner to the settings button: the edge, the button's width and a gap of 16.
    constexpr float kCounterX = -kEdge - Theme::kSmallestTarget - 16;
    hud.playerInfo = PlayerBadge(root, "Player", At(Align::kTopLeft, {kEdge, -kEdge}, {364, 116}));
    Image& floor = Pill(root, "Floor", At(Align::kTop, {0, -kEdge - 4}, {280, 80}), Theme::kPanel);
    hud.roundText = Label(floor, "Text", "", Fill({20, 0, 20, 0}), Theme::Type(46));
    hud.m_txtBrick =
        Counter(root, "Bricks", Icons::kBrick, At(Align::kTopRight, {kCounterX, -kEdge - 8}, kCounterSize));
    // The brick counter ends 104 units down and this one starts at 122, ending at 194, inside the
    // 210 of kTopHeight.
    hud.coinText = Counter(root, "Coins", Icons::kCoin, At(Align::kTopRight, {kCounterX, -kEdge - 98}, kCounterSize));
    const Spot corner = At(Align::kTopRight, {-kEdge, -kEdge}, Vec2(Theme::kSmallestTarget));
    hud.m_btnSetting = IconButton(root, "Settings", Icons::kGear, corner);
}

SceneObject& Mark(SceneObject& side, const char* text, Color color) {
    Image& mark = Hidden(Pill(side, text, Centered(kMarkSize), color));
    Label(mark, "Text", text, Fill(), Theme::kSmall);
    return mark.Object();
}

/// A number that rises from under the panel and fades, on the left for `side` -1 and on the right for 1.
FeedbackPlayer& PowerChange(SceneObject& panel, const char* name, float side, Color color) {
    SceneObject& change = Hidden(Node(panel, name, Centered(kMarkSize, {side * 70, -100})));
    Label(change, "Amount", "", Fill(), Theme::Type(52), color);
    auto& fx = AddFeedback(change).Move(change, Vec3(), kUp * 40.0F, 0.9F).Fade(change, 1, 0, 0.9F, Ease::InQuad);
    // Runs once both the rise and the fade are over, and puts the node away until the next change.
    return fx.Then().Activate(change, false);
}

void AddPowerChanges(SceneObject& panel, UI_GamePower& power) {
    power.fx_PlayerGainPower = PowerChange(panel, "PlayerGain", -1, Theme::kGoodText);
    power.fx_PlayerLosePower = PowerChange(panel, "PlayerLoss", -1, Theme::kBadText);
    power.fx_EnemyGainPower = PowerChange(panel, "EnemyGain", 1, Theme::kGoodText);
    power.fx_EnemyLosePower = PowerChange(panel, "EnemyLoss", 1, Theme::kBadText);
}

/// Only the player's mark shows: the opponent never gets ready, and no side has a power figure.
UI_GamePower& ReadyPanel(SceneObject& root, Ref<UI_PlayerInfo> player) {
    SceneObject& panel = Node(root, "Readiness", At(Align::kTop, {0, -kEdge - 96}, kMarkSize));
    auto& power = panel.Add<UI_GamePower>();
    power.playerInfo = player;
    power.playerPreparing = Mark(panel, "Preparing", Theme::kBlue);
    power.playerReady = Mark(panel, "Ready", Theme::kGo);
    SceneObject& ready = *power.playerReady;
    power.fx_readyPlayer = AddFeedback(panel).Scale(ready, 1.5F, 1, 0.25F, Ease::OutBack).Sound("whoosh");
    // Holds the mark for a moment, then shrinks it to nothing; the next play starts again from
    // 1.5.
    power.fx_readyPlayer->Wait(1.2F).Scale(ready, 1, 0, 0.2F, Ease::InBack);

    AnimationClip idle("idle", 1.6F, AnimationClip::Mode::Loop);
    // Key times are fractions of the clip, so the swell peaks after 0.8 s. The clip finds the mark
    // by its name, which Mark takes from its text: a new caption has to be changed here too.
    idle.Scale("Preparing", {{0, Vec3(1)}, {0.5F, Vec3(1.05F)}, {1, Vec3(1)}});
    power.powerUIAnimator = panel.Add<Animator>(MakeClips({idle}));

    // Being under a hidden parent, these stay out of sight even when their own objects are
    // switched on.
    SceneObject& unseen = Hidden(Node(panel, "Unseen"));
    power.enemyPreparing = Mark(unseen, "Preparing", Theme::kDanger);
    power.enemyReady = Mark(unseen, "Ready", Theme::kDanger);
    power.playPowerText = Label(unseen, "PlayerPower", "");
    power.enemyPowerText = Label(unseen, "EnemyPower", "");
    power.leftTimeText_Prepare = Label(unseen, "TimeLeft", "");
    AddPowerChanges(panel, power);
    return power;
}

/// Stays hidden, since no floor has a time limit.
void AddCountdown(SceneObject& root, View_GamePage& hud) {
    Text& time = Counter(root, "Countdown", "Icon/Clock", At(Align::kTop, {0, -kTopHeight}, {240, 72}));
    hud.letTimeText_Battle = time;
    // Hides the whole pill, icon included, not just the text inside it.
    hud.battleTimeObj = Hidden(*time.Object().Parent());
    hud.fx_timeRed = AddFeedback(root).Tint(time.Object(), Theme::kBadText, kWhite, 1).Punch(time.Object(), 0.2F, 0.3F);
}

}  // namespace

void BuildHud(SceneObject& root) {
    auto& hud = root.Add<View_GamePage>();
    hud.coin_init = 100;
    AddShade(root);
    AddTopRow(root, hud);
    hud.PowerUI = ReadyPanel(root, hud.playerInfo);
    AddCountdown(root, hud);
    hud.reverseBtnObj = Instantiate(Template("Reverse", BuildReverseButton), root);
    hud.kingCardCell = CardInfoPanel(root, DockTop(kCardInfoHeight, kTopHeight, Theme::kMargin));
    AddBottomBar(hud);
}

void AddBrickBurst(SceneObject& scene, View_GamePage& hud) {
    hud.m_fxBrick = BrickBurst(CanvasUnderWorld(scene, "BrickFlight"), *hud.m_txtBrick);
}
