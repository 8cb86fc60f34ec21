/*
 * Builds the page that sets the enemy over the player before a raid. Both halves come from the
 * same helpers, with a SideLook whose sign mirrors positions and motion. The hide clip parts the
 * halves by node name, so the names in kEnemy and kPlayer have to match the children of the root.
 */
#include "content/pages/MatchPage.h"

#include "content/cards/CardView.h"
#include "content/widgets/Kit.h"
#include "content/widgets/PlayerBadge.h"
#include "engine/motion/Animator.h"
#include "game/data/BaseData.h"
#include "game/ui/cards/UI_Building.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/results/View_MatchPage.h"

namespace {

/// Covers half of a screen of any shape, also at its slant.
constexpr Vec2 kHalfSize{2200, 1600};
constexpr float kSlant = 7;  ///< Degrees.

struct SideLook {
    const char* name;
    float sign;  ///< 1 above the middle, -1 below it.
    Color ground;
    Color light;
    Color plate;
    const char* emblem;
};

constexpr SideLook kEnemy{"Enemy", 1, Hex(0xA82F3C), Hex(0xFF8A5C), Hex(0x6B1D30), "Scene/Leader"};
constexpr SideLook kPlayer{"Player", -1, Theme::kPage, Theme::kSky, Theme::kPanel, "Icon/Handcuffs"};

void AddGround(SceneObject& side, const SideLook& look) {
    // The ground hangs down from this zero-sized pivot at the middle of the screen. For the enemy
    // the pivot is flipped, so the same ground rises instead, and as the flip applies before the
    // rotation, both halves meet along one slanted line.
    SceneObject& slant = Node(side, "Slant", Centered({})).SetLocalRotation(Euler({0, 0, kSlant}));
    if (look.sign > 0) slant.SetLocalScale({1, -1, 1});
    Image& ground = Sheet(slant, "Ground", At(Align::kTop, {}, kHalfSize), look.ground);
    Stretched(ground, "Light", "Kit/Fade", DockTop(520), look.light.WithAlpha(0.75F));
    // 48 high and raised by 24, so it straddles the edge where the halves meet.
    Stretched(ground, "Seam", "Scene/Seam", DockTop(48, -24));
}

UI_PlayerInfo& AddName(SceneObject& side, const SideLook& look) {
    SceneObject& plate = Panel(side, "Plate", Centered({904, 230}, {0, look.sign * 690}), look.plate).Object();
    AddFeedback(plate).Move(plate, {look.sign * 1100, 0, 0}, Vec3(), 0.35F, Ease::OutBack).Autoplay();
    Picture(plate, "Emblem", look.emblem, At(Align::kRight, {-28, 0}, Vec2(180)));
    return PlayerBadge(plate, "Info", At(Align::kLeft, {34, 0}, {650, 164}));
}

SceneObject& AddDeck(SceneObject& side, const SideLook& look) {
    constexpr Vec2 kCard = CardSize(208);
    SceneObject& deck = Node(side, "Deck", Centered({1000, kCard.y}, {0, look.sign * 400}));
    Row(deck, 24);
    for (int i = 0; i < BaseData::MaxBattleCardCount; ++i) {
        // The cards pop in one after another: the first after 0.2 s, the next after 0.27 s.
        PopIn(CardView(deck, "Card", Sized(kCard.x, kCard.y)), 0.2F + 0.07F * static_cast<float>(i));
    }
    return deck;
}

void AddVersus(SceneObject& root) {
    SceneObject& versus = Node(root, "Versus", Centered(Vec2(420)));
    PopIn(Sunburst(versus, Inset(-130), Theme::kGoldText.WithAlpha(0.7F)), 0.3F);
    SceneObject& mark = Picture(versus, "Mark", "Scene/Versus").Object();
    auto& slam = AddFeedback(mark).Sound("whoosh").Fade(mark, 0, 1, 0.15F).Scale(mark, 4, 1, 0.3F, Ease::InQuad);
    // Then waits for the 0.3 s drop, so the bang and the shake come as the mark lands.
    slam.Then().Sound("door_kick").Shake(mark, {22, 22, 0}, 0.35F).Autoplay();
}

/// The raid is ready within a few frames, so the way out is what gives the player time to read the page.
AnimationClip CurtainClip() {
    constexpr float kSeconds = 2.1F;
    constexpr float kOpensAt = 0.8F;
    // Key times are fractions of 2.1 s: the halves wait until 1.68 s and then take 0.42 s to part.
    // The mark starts to shrink at 1.51 s and is gone at 1.81 s, while they move.
    AnimationClip clip(View_MatchPage::kHideClip, kSeconds, AnimationClip::Mode::Hold);
    for (const SideLook& look : {kEnemy, kPlayer}) {
        clip.Move(look.name, {{kOpensAt, Vec3()}, {1, kUp * look.sign * kHalfSize.y, Ease::InQuad}});
    }
    return clip.Scale("Versus", {{kOpensAt - 0.08F, Vec3(1)}, {kOpensAt + 0.06F, Vec3(0), Ease::InBack}}).On("hide");
}

AnimationClips Clips() {
    // Fits clips of different lengths, since key times are fractions: the peak comes at 0.24 s in
    // one and 0.16 s in the other.
    const Curve<Vec3> beat{{0, Vec3(1)}, {0.4F, Vec3(1.15F)}, {1, Vec3(1)}};
    return MakeClips({
        AnimationClip(View_MatchPage::kShowClip, 0.6F, AnimationClip::Mode::Hold).Scale("Versus", beat).On("show"),
        AnimationClip("matched", 0.4F).Scale("Versus", beat),
        CurtainClip(),
    });
}

}  // namespace

void BuildMatchPage(SceneObject& root) {
    auto& page = root.Add<View_MatchPage>();
    SceneObject& enemy = Node(root, kEnemy.name);
    AddGround(enemy, kEnemy);
    page.enemyInfo = AddName(enemy, kEnemy);
    page.enemyCardRoot = AddDeck(enemy, kEnemy);

    SceneObject& player = Node(root, kPlayer.name);
    AddGround(player, kPlayer);
    page.playerInfo = AddName(player, kPlayer);
    page.playerCardRoot = AddDeck(player, kPlayer);

    AddVersus(root);
    page.m_ani = root.Add<Animator>(Clips());

    // The page opens out of the black that the home scene left, rather than cutting in.
    Image& curtain = Sheet(root, "Curtain", kFullBleed, Theme::kNight);
    // The faded sheet stays on top of the page, so it must not take presses.
    curtain.blocksPointer = false;
    AddFeedback(curtain.Object()).Fade(curtain.Object(), 1, 0, 0.35F, Ease::InQuad).Autoplay();
}
