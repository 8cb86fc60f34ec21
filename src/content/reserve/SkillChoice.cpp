/*
 * Builds a popup with three skill cards, each of which carries the looks of all rarities at once.
 * AddFrames stacks one frame for each rarity in a card's body, and AddClips makes four clips for
 * each, whose triggers contain the rarity's number. One trigger therefore starts a movement and
 * picks the frame. The clips reach their targets by node name, so "Body", "Icon", "Flash" and the
 * results of FrameName must match the nodes that AddCard makes.
 */
#include "content/reserve/SkillChoice.h"

#include "content/widgets/Kit.h"
#include "engine/core/NumberText.h"
#include "engine/motion/Animator.h"
#include "game/ui/cards/RarityTable.h"
#include "game/ui/skills/UI_GlobalAttributeCard.h"
#include "game/ui/skills/View_GameCardPopup.h"

namespace {

using Card = UI_GlobalAttributeCard;
using Mode = AnimationClip::Mode;

constexpr int kCards = 3;
constexpr Vec2 kCardSize{330, 640};
// The index is the rarity counted from RarityTable::kCommon. The frames and clips follow this
// array's size: five colours give five frames on each card and twenty clips.
constexpr std::array kRarityColors{Hex(0x7F8DB8), Hex(0x35A845), Hex(0x1F9BE0), Hex(0x9454E0), Hex(0xE89A12)};
constexpr int kRarities = kRarityColors.size();

// Names the frame nodes and the clips' targets alike, which keeps the two in step.
std::string FrameName(int rarity) {
    return Formatted("Rarity{}", rarity);
}

/// The rules tell a card its rarity only through the trigger, so every clip picks that rarity's frame.
AnimationClip ClipOf(const char* trigger, int rarity, float seconds, Mode mode) {
    AnimationClip clip(Filled(trigger, rarity), seconds, mode);
    // For rarity 2 this sets Rarity2 to 1 and the other four frames to 0, whatever the clip before
    // it left showing.
    for (int i = 0; i < kRarities; ++i) clip.Fade(FrameName(i), {{0, i == rarity ? 1.0F : 0.0F}});
    // Each clip also starts from a visible body and a clear flash. Without that, a card whose
    // "out" clip had faded its body to 0 would stay invisible. No blending, so the frame changes
    // at once.
    return clip.Fade("Body", {{0, 1}}).Fade("Flash", {{0, 0}}).BlendIn(0);
}

void AddClips(std::vector<AnimationClip>& clips, int rarity) {
    // Rarer cards pulse more strongly: the peak is 1.04 for rarity 0 and 1.12 for rarity 4.
    const Vec3 swell(1.04F + 0.02F * static_cast<float>(rarity));
    AnimationClip idle = ClipOf(Card::kIdleTrigger, rarity, 1.6F, Mode::Loop);
    idle.Scale("Icon", {{0, Vec3(1)}, {0.5F, swell}, {1, Vec3(1)}});

    AnimationClip show = ClipOf(Card::kShowTrigger, rarity, 0.35F, Mode::Once);
    // The body opens from zero width at full height, like a card being turned over, and then
    // passes to the idle loop of the same rarity.
    show.Scale("Body", {{0, {0, 1, 1}}, {1, Vec3(1), Ease::OutBack}}).Then(idle.name);

    AnimationClip out = ClipOf(Card::kOutTrigger, rarity, 0.3F, Mode::Hold);
    out.Move("Body", {{0, {}}, {1, {0, -260, 0}, Ease::InBack}}).Fade("Body", {{0.3F, 1}, {1, 0}});

    AnimationClip choose = ClipOf(Card::kChooseTrigger, rarity, Card::kChoiceTime, Mode::Hold);
    // Over kChoiceTime the body grows to 1.12 by 30%, holds until 70% and shrinks to nothing. Hold
    // keeps it at that last pose, so the card does not spring back.
    choose.Scale("Body",
                 {{0, Vec3(1)}, {0.3F, Vec3(1.12F), Ease::OutBack}, {0.7F, Vec3(1.12F)}, {1, Vec3(0), Ease::InBack}});
    // It swells in place: lifted, its rarity tag would cover the tip above the row.
    choose.Fade("Flash", {{0, 0.9F}, {0.4F, 0}});
    clips.insert(clips.end(), {idle, show, out, choose});
}

AnimationClips CardClips() {
    std::vector<AnimationClip> clips;
    for (int rarity = 0; rarity < kRarities; ++rarity) AddClips(clips, rarity);
    return MakeClips(std::move(clips));
}

void AddFrames(SceneObject& body) {
    for (int rarity = 0; rarity < kRarities; ++rarity) {
        Image& frame = Stretched(body, FrameName(rarity), "Kit/Panel", Fill(), kRarityColors[rarity]);
        Image& tag = Pill(frame, "Tag", Around(Align::kTop, {0, -4}, {230, 60}), Theme::kPanel);
        // The table's rarities start at kCommon and the loop's at 0, hence the sum.
        Label(tag, "Text", RarityTable::ColoredName(RarityTable::kCommon + rarity), Fill(), Theme::kSmall);
    }
}

void AddCard(Holder row, const AnimationClips& clips) {
    // Read before the card joins the row, so it counts 0, 1, 2. It names the card and delays its
    // entrance by 0, 0.1 and 0.2 seconds.
    const int place = row->ChildCount();
    SceneObject& root = Node(row, Formatted("Card{}", place), Sized(kCardSize.x, kCardSize.y));
    PopIn(root, 0.1F * static_cast<float>(place));
    // The entrance scales the root while the clips scale and move this child, so the two never
    // write to the same transform.
    SceneObject& body = Node(root, "Body");
    AddFrames(body);

    auto& card = root.Add<Card>();
    card.card_btn = body.Add<Button>();
    Picture(body, "Glow", "Kit/Glow", At(Align::kTop, {0, -20}, Vec2(300)), kWhite.WithAlpha(0.5F));
    card.skillIcon = Picture(body, "Icon", "", At(Align::kTop, {0, -64}, Vec2(210)));
    card.skillName = Label(body, "Name", "", DockTop(70, 296, 18), Theme::Type(44));
    Image& foot = Well(body, "Foot", DockBottom(226, 32, 22), Theme::kInk.WithAlpha(0.6F));
    card.skillDesc = Label(foot, "Description", "", Inset(14), Theme::Wrapped(36));
    // Made last to lie over the whole card. It is solid white until a clip sets its alpha.
    Well(body, "Flash", Inset(8), kWhite);
    card.animator = root.Add<Animator>(clips);
    // Runs on unscaled time, so the cards still move while the game is slowed or paused.
    card.animator->unscaled = true;
}

// Both tips take the same place above the row, so only one of them should be active at a time.
SceneObject& AddTip(SceneObject& root, const char* name, const char* text, Color color) {
    return Label(root, name, text, Centered({1000, 70}, {0, 430}), Theme::kBody, color).Object();
}

}  // namespace

void BuildSkillChoice(SceneObject& root) {
    auto& popup = root.Add<View_GameCardPopup>();
    SceneObject& dim = Sheet(root, "Dim", kFullBleed, Theme::kDim).Object();
    AddFeedback(root).Fade(dim, 0, 1, 0.15F).Sound("ui_reward_popup").Autoplay();
    PopIn(Label(root, "Title", "Choose a skill", Centered({1000, 120}, {0, 530}), Theme::kTitle, Theme::kGoldText));
    popup.normalTip = AddTip(root, "Tip", "Tap the card that you want", Theme::kSoftText);
    popup.catchUpTip = AddTip(root, "CatchUpTip", "A bonus pick, to help you catch up!", Theme::kGoodText);

    popup.cardRoot = Row(Node(root, "Cards", Centered({1040, kCardSize.y}, {0, -20})), 16).Object();
    // Built once and handed to all three cards, since the clips depend on the rarity and not on
    // the card.
    const AnimationClips clips = CardClips();
    for (int i = 0; i < kCards; ++i) AddCard(*popup.cardRoot, clips);
}
