/*
 * Builds the tutorial page that lies over a scene: a dimmed layer with holes, a line of advice,
 * three hand hints and a dialogue with the commander. AddTutorialOverlay registers the page
 * hidden, with a builder that makes the parts in turn and stores them in the fields of
 * View_TutorialPage and TutorialMask. The mask is added first and the dialogue last, which sets
 * their order on the page. The hand hints share one glove, and PointingExtent works out the space
 * it sweeps from the same constants that move it.
 */
#include "content/pages/TutorialOverlay.h"

#include "content/widgets/Kit.h"
#include "engine/ui/CutoutImage.h"
#include "game/ui/tutorial/MaskControl.h"
#include "game/ui/tutorial/TutorialMask.h"
#include "game/ui/tutorial/View_TutorialPage.h"

namespace {

constexpr Color kDimming = Theme::kDim.WithAlpha(0.48F);
// A third as strong as the dimming, so the scene stays readable behind a dialogue.
constexpr Color kBackdrop = Theme::kDim.WithAlpha(0.16F);
constexpr Color kPaper = Hex(0xFFF8E8);
constexpr Spot kHoleAtRest = Centered(Vec2(TutorialMask::k_DefaultRadius));
constexpr Spot kFingertip = Centered(Vec2(Theme::kSmallestTarget));

/// Dark type for a light ground.
constexpr TextStyle Print(float size, Vec2 align) {
    return {.size = size, .align = align, .wrap = true, .minSize = Theme::kSmallestText};
}

/// Spreads and fades, as on water, once in every `period` seconds.
void Ripple(Holder ring, float from, float to, float period) {
    // The spread and the fade run together with the wait, so `period` has to be longer than this
    // to leave a rest: 0.9 gives a pause of 0.2 seconds.
    constexpr float kSpreadTime = 0.7F;
    AddFeedback(*ring)
        .Scale(*ring, from, to, kSpreadTime)
        .Fade(*ring, 0.9F, 0, kSpreadTime)
        .Wait(period)
        .Loop()
        .Autoplay();
}

// The rim is a sibling of the dimming, so the fade of the dimming does not touch it. Its rectangle
// goes into the list of holes, which keeps the frame and the opening in one place.
Image& Hole(CutoutImage& dimming, std::string name, const char* rim, float cornerRadius) {
    Image& hole = Hidden(Stretched(*dimming.Object().Parent(), std::move(name), rim, kHoleAtRest, Theme::kGoldText));
    dimming.holes.push_back({hole.GetRect(), cornerRadius});
    return hole;
}

void BuildMask(View_TutorialPage& page) {
    constexpr float kRound = 1000;
    constexpr float kCorner = 33;  // That of the outline's sprite.
    auto& dimming = Hidden(Node(page, "Dimming", kFullBleed)).Add<CutoutImage>();
    dimming.color = kDimming;
    dimming.blocksPointer = true;
    page.m_fullMask = dimming.Object();
    page.m_fullMask->Add<MaskControl>();
    // Plays by itself, so the dimming fades in without a call from the page.
    AddFeedback(*page.m_fullMask).Fade(*page.m_fullMask, 0, 1, 0.18F).Autoplay();

    auto& mask = page.Object().Add<TutorialMask>();
    mask.fullMaskImage = dimming;
    mask.maskImage = Hole(dimming, "RoundHole", "Kit/Halo", kRound);
    mask.maskImage2 = Hole(dimming, "StartHole", "Kit/Outline", kCorner);
    mask.maskImage3 = Hole(dimming, "EndHole", "Kit/Outline", kCorner);
    // The ring is a child of the round hole, so it stays centred on it and the two rectangular
    // holes get none.
    Ripple(Stretched(*mask.maskImage, "Ripple", "Kit/Halo", Fill(), Theme::kGoldText), 1, 1.35F, 0.9F);
    page.m_tutorialMask = mask;
}

constexpr Vec2 kGloveSize{211, 211};
// From the fingertip to the middle of the glove's picture. Half of 211 is 105.5, so the fingertip
// lies 24.5 from the picture's left edge and 23.5 below its top. A new picture needs a new offset.
constexpr Vec2 kGloveFromFingertip{81, -82};
// Where the tapping hand goes, from the fingertip's place.
constexpr Vec3 kDown{6, -24, 0};  // Just short of the middle, to leave a caption readable.
constexpr Vec3 kLifted{30, -70, 0};

/// A glove whose fingertip is its parent's middle.
SceneObject& Hand(Holder parent) {
    SceneObject& hand = Node(parent, "Hand");
    Picture(hand, "Glove", "Icon/Finger", Centered(kGloveSize, kGloveFromFingertip));
    return hand;
}

// The outer object marks the place and the inner hand bobs within it, so moving the finger to a
// new target does not disturb the loop. Going up takes 0.55 seconds and coming down 0.35, together
// 0.9, the same as a round of the ripple in the round hole.
SceneObject& TappingFinger(Holder parent) {
    SceneObject& finger = Hidden(Node(parent, "Finger", kFingertip));
    SceneObject& hand = Hand(finger);
    PopIn(hand);
    AddFeedback(hand)
        .Move(hand, kDown, kLifted, 0.55F, Ease::InOutSine)
        .Then()
        .Move(hand, kLifted, kDown, 0.35F, Ease::InQuad)
        .Loop()
        .Autoplay();
    return finger;
}

// The hand has no loop of its own here, which leaves its path to whoever moves the outer object.
// The ring grows from a fifth to full size once a second.
SceneObject& DraggingFinger(Holder parent) {
    SceneObject& finger = Hidden(Node(parent, "DragFinger", kFingertip));
    Ripple(Picture(finger, "Ripple", "Kit/Ring"), 0.2F, 1, 1);
    PopIn(Hand(finger));
    return finger;
}

// Both hands play the same move, but the second sits in a parent turned by 180 degrees, so it goes
// the opposite way. The first fingertip runs from (25, -25) to (150, -150) while the other runs
// from (-25, 25) to (-150, 150). The move takes 0.8 of the 1.1 seconds, so the hands rest apart
// for 0.3.
SceneObject& PinchHint(Holder parent) {
    constexpr Vec3 kNear{25, -25, 0};
    constexpr Vec3 kFar{150, -150, 0};
    SceneObject& hint = Hidden(Node(parent, "Pinch", kFingertip));
    for (const float turn : {0.0F, 180.0F}) {
        SceneObject& hand = Hand(Node(hint, "Side").SetLocalRotation(Euler({0, 0, turn})));
        AddFeedback(hand).Move(hand, kNear, kFar, 0.8F, Ease::InOutSine).Wait(1.1F).Loop().Autoplay();
    }
    return hint;
}

// The outer object has no size and only marks the height of the advice; the plate is centred on it
// and carries the pop-in, so placing the line and animating it do not clash. The text starts at
// 225, clear of the portrait that ends at 18 + 190 = 208.
void BuildLine(View_TutorialPage& page, Vec2 anchor, float lift) {
    SceneObject& line = Hidden(Node(page, "Line", Around(anchor, {0, lift}, {})));
    Image& plate = Panel(line, "Plate", Centered({960, 156}), kPaper);
    plate.blocksPointer = false;  // It may lie over a hole.
    Picture(plate, "Commander", "Scene/Commander", At(Align::kBottomLeft, {18, 13}, {190, 208}));
    page.m_txtGuideLine = Label(plate, "Text", "", Fill({225, 10, 30, 18}), Print(48, Align::kLeft), Theme::kInk);
    page.m_guideTxtLine = line;
    PopIn(plate);
}

void BuildDialogue(View_TutorialPage& page) {
    SceneObject& dialogue = Hidden(Node(page, "Dialogue"));
    page.m_guideDialogue = dialogue;
    page.m_guideDialogueBg = Sheet(dialogue, "Backdrop", kFullBleed, kBackdrop).Object();

    SceneObject& box = Node(dialogue, "Box", At(Align::kBottom, {0, 60}, {1000, 330}));
    SceneObject& commander = Node(box, "Commander", Around(Align::kTopLeft, {215, 185}, {378, 414}));
    SceneObject& portrait = Picture(commander, "Portrait", "Scene/Commander").Object();
    Image& paper = Panel(box, "Paper", Fill(), kPaper);
    Label(Pill(paper, "Name", Around(Align::kTopLeft, {580, 0}, {320, 76}), Theme::kBlue), "Text", "Commander");
    page.m_txtGuideDialogue = Label(paper, "Text", "", Fill({56, 52, 56, 84}), Print(58, Align::kLeft), Theme::kInk);
    SceneObject& prompt = Label(paper, "Prompt", "Tap to continue", At(Align::kBottomRight, {-40, 30}, {300, 48}),
                                Print(36, Align::kCenter), Theme::kBlue)
                              .Object();

    // The commander is a child of the box, so the two moves add up: the portrait starts 120 + 110
    // = 230 below its place and arrives slightly after the box.
    page.fx_DialogueShow = AddFeedback(dialogue)
                               .Sound("commander")
                               .Fade(dialogue, 0, 1, 0.12F)
                               .Move(box, {0, -120, 0}, Vec3(), 0.28F, Ease::OutBack)
                               .Move(commander, {0, -110, 0}, Vec3(), 0.3F, Ease::OutBack);
    // Leaves the box 60 too low and the dialogue transparent. That is harmless because the show
    // feedback names its own start values.
    page.fx_DialogueHide = AddFeedback(dialogue).Fade(dialogue, 1, 0, 0.18F).Move(box, Vec3(), {0, -60, 0}, 0.18F);
    // Pulses the portrait and not its parent, whose position the show feedback moves.
    page.fx_DialogueIdle = AddFeedback(dialogue).Pulse(prompt, 0.08F, 1.2F).Pulse(portrait, 0.025F, 1.2F).Loop();
}

void BuildTutorialPage(SceneObject& root, Vec2 lineAnchor, float lineLift) {
    auto& page = root.Add<View_TutorialPage>();
    BuildMask(page);
    BuildLine(page, lineAnchor, lineLift);
    page.m_guideFingers = TappingFinger(page);
    // A hole of zero gives the reach of the hand alone, from (-18.5, -257.5) to (216.5, 0).
    page.m_handReach = PointingExtent(0);
    page.m_dragFinger = DraggingFinger(page);
    page.m_guideScale = PinchHint(page);
    BuildDialogue(page);
}

}  // namespace

void AddTutorialOverlay(SceneObject& canvas, Vec2 lineAnchor, float lineLift) {
    // Captures by value, so the builder does not depend on the arguments of this call.
    const auto build = [=](SceneObject& root) { BuildTutorialPage(root, lineAnchor, lineLift); };
    AddPage(canvas, "Tutorial", build, Starts::Hidden);
}

// Takes the glove's picture at both ends of the bob and joins it with the hole, which is centred
// on the target. For a hole of 200 the glove's middle is at (87, -106) or (111, -152), and the
// result runs from (-100, -257.5) to (216.5, 100). It uses the tapping hand's constants, so it
// follows when they change.
Rect PointingExtent(float hole) {
    const Vec2 glove = kGloveFromFingertip + Vec2(kDown);
    const Vec2 lifted = kGloveFromFingertip + Vec2(kLifted);
    const Vec2 half = kGloveSize / 2.0F;
    return {glm::min(Vec2(-hole / 2), glm::min(glove, lifted) - half),
            glm::max(Vec2(hole / 2), glm::max(glove, lifted) + half)};
}
