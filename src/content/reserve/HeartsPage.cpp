/*
 * Builds a page that sets the opponent's hearts against the player's, and hands the page component
 * the parts that it drives. Everything hangs from one "Content" node: the dim sheet, the two bands
 * from AddSide, the swords and the three result ribbons. The Animator sits on that same node, and
 * its clips from Slide find the bands by name, so the names given to AddSide must stay "Enemy" and
 * "Player".
 */
#include "content/reserve/HeartsPage.h"

#include "content/widgets/Kit.h"
#include "content/widgets/PlayerBadge.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/reserve/View_HeartBrokenPage.h"

namespace {

using Page = View_HeartBrokenPage;

constexpr int kMostHearts = 5;
constexpr const char* kHeart = "Icon/Heart";

/// The heart trembles, and then its halves fall apart.
void AddBreaking(SceneObject& holder, SceneObject& full) {
    // The fall, the turn and the fade of both halves share this time, so that they end together.
    constexpr float kFallTime = 0.7F;
    auto& breaking = AddFeedback(Node(holder, "Breaking"));
    // The whole heart shakes first. It is switched off only after the shake, at the moment when
    // the two halves take its place.
    breaking.Shake(full, {10, 6, 0}, 0.2F).Then().Activate(full, false).Sound("glass");
    // Both halves are the same heart picture, filled to 0.5 from opposite edges. For side -1 the
    // left half drifts 50 to the left, drops 110 and turns by 40 degrees; side 1 mirrors the drift
    // and the turn.
    for (const float side : {-1.0F, 1.0F}) {
        Image& image = Picture(breaking, "Half", kHeart);
        image.fill = side < 0 ? ImageFill::FromLeft : ImageFill::FromRight;
        image.fillAmount = 0.5F;
        SceneObject& half = Hidden(image.Object());
        breaking.ShowMeanwhile(half).Move(half, Vec3(), {side * 50, -110, 0}, kFallTime, Ease::InQuad);
        breaking.Turn(half, Vec3(), {0, 0, side * -40}, kFallTime).Fade(half, 1, 0, kFallTime, Ease::InQuint);
    }
}

// "Empty" is added before "Full" and so lies under it: once the breaking switches "Full" off, the
// dark heart is what remains.
void AddHeart(Holder row) {
    SceneObject& heart = Node(row, "Heart", Sized(150, 150));
    SceneObject& pictures = Node(heart, "Pictures");
    Picture(pictures, "Empty", kHeart, Fill(), kBlack.WithAlpha(0.4F));
    SceneObject& full = Picture(pictures, "Full", kHeart).Object();
    AddBreaking(Node(heart, "Effects"), full);
}

// Refers to parts that live in the scene tree and owns neither of them.
struct Side {
    UI_PlayerInfo& info;
    SceneObject& hearts;
};

Side AddSide(SceneObject& content, const char* name, float y, Color color) {
    Image& band = Panel(content, name, Centered({960, 420}, {0, y}), color);
    UI_PlayerInfo& info = PlayerBadge(band, "Info", At(Align::kTopLeft, {44, -36}, {860, 140}));
    auto& hearts = Row(Well(band, "Hearts", DockBottom(180, 44, 44), Theme::kInk.WithAlpha(0.45F)), 16);
    for (int i = 0; i < kMostHearts; ++i) AddHeart(hearts);
    return {info, hearts.Object()};
}

// All three results take the same place in the centre and start hidden, so showing two at once
// would stack them.
SceneObject& AddResult(SceneObject& content, const char* name, const char* text, Color color) {
    Image& ribbon = Pill(content, name, Centered({720, 170}), color);
    Label(ribbon, "Text", text, Fill({40, 0, 40, 6}), Theme::kTitle);
    PopIn(ribbon);
    return Hidden(ribbon.Object());
}

// The two factors run from 0, in place, to 1, fully away. Showing goes from 1 to 0: the opponent's
// band moves from x 1400 to 0, the player's from -1400 to 0, and the alpha rises from 0 to 1.
// Leaving swaps the factors and so plays the same path backwards.
AnimationClip Slide(const char* trigger, float fromAway, float toAway, Ease ease) {
    constexpr Vec3 kAway{1400, 0, 0};
    AnimationClip clip(trigger, Page::kSlideTime, AnimationClip::Mode::Hold);
    clip.Move("Enemy", {{0, kAway * fromAway}, {1, kAway * toAway, ease}});
    clip.Move("Player", {{0, -kAway * fromAway}, {1, -kAway * toAway, ease}});
    return clip.Fade("", {{0, 1 - fromAway}, {1, 1 - toAway, ease}}).BlendIn(0);
}

}  // namespace

void BuildHeartsPage(SceneObject& root) {
    auto& page = root.Add<Page>();
    SceneObject& content = Node(root, "Content");
    Sheet(content, "Dim", kFullBleed, Theme::kDim);

    // The bands are 420 high with their centres at 350 and -350, so they leave a gap of 280 from y
    // -140 to 140. The swords, 160 high, and the ribbons, 170 high, fit into it.
    const Side enemy = AddSide(content, "Enemy", 350, Hex(0xB8392F));
    page.enemyInfo = enemy.info;
    page.enemyHealthRoot = enemy.hearts;
    // Only the opponent's badge gets a name, a score and a picture here; the player's keeps what
    // PlayerBadge gave it.
    enemy.info.m_txtName->SetText("Opponent");
    enemy.info.m_txtScore->SetText("?");
    enemy.info.m_imgAvatar->sprite = SpriteLibrary::Named("Scene/Leader");

    const Side player = AddSide(content, "Player", -350, Theme::kBlue);
    page.playerInfo = player.info;
    page.playerHealthRoot = player.hearts;

    Picture(content, "Versus", "Icon/Swords", Centered(Vec2(160)));
    page.fx_playerWin = AddResult(content, "Won", "Round won!", Theme::kGo);
    page.fx_enemyWin = AddResult(content, "Lost", "Round lost", Theme::kDanger);
    page.fx_draw = AddResult(content, "Draw", "Draw", Theme::kMuted);
    page.animator = content.Add<Animator>(
        MakeClips({Slide(Page::kShowTrigger, 1, 0, Ease::OutCubic), Slide(Page::kOutTrigger, 0, 1, Ease::InQuad)}));
}
