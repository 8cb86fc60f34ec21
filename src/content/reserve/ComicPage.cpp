/*
 * Lays out three pictures with captions and writes one animation clip that brings them in from
 * alternate sides. Each frame adds its own tracks to the clip, whose times are shares of the whole
 * length. The animator is made once all tracks are in.
 */
#include "content/reserve/ComicPage.h"

#include "content/reserve/Backgrounds.h"
#include "content/widgets/Kit.h"
#include "engine/motion/Animator.h"
#include "game/ui/reserve/View_ComicPage.h"

namespace {

constexpr Vec2 kFrameSize{960, 460};
constexpr float kFramePitch = 545;
constexpr float kSeconds = 4.5F;
constexpr float kSlideShare = 0.1F;  ///< Of the clip.

// The name is used for the object, for its picture under Scene/ and for its tracks in the clip, so
// the three must agree.
struct Frame {
    const char* name;
    const char* caption;
    float entersAt;  ///< From 0 to 1.
    float side;      ///< -1 comes from the left.
};

constexpr Frame kFrames[] = {{"Comic1", "A crime boss holds the top floor.", 0.02F, -1},
                             {"Comic2", "Your orders: bring him in.", 0.34F, 1},
                             {"Comic3", "Squad, move out!", 0.66F, -1}};

void AddFrame(SceneObject& root, const Frame& frame, float y, AnimationClip& show) {
    Image& picture = Picture(root, frame.name, std::string("Scene/") + frame.name, Centered(kFrameSize, {0, y}));
    Image& strip = Plate(picture, "Strip", Around(Align::kBottom, {frame.side * 60, -14}, {760, 84}), Theme::kPanel);
    Label(strip, "Caption", frame.caption, Fill({20, 0, 20, 4}), Theme::kBody, Theme::kGoldText);

    // The second frame enters at 0.34 and lands at 0.44, which is from 1.53 to 1.98 seconds.
    const float landsAt = frame.entersAt + kSlideShare;
    show.Move(frame.name, {{frame.entersAt, {frame.side * 1400, 0, 0}}, {landsAt, {}, Ease::OutBack}});
    show.Turn(frame.name, {{frame.entersAt, {0, 0, frame.side * -10}}, {landsAt, {0, 0, -frame.side}}});
}

}  // namespace

void BuildComicPage(SceneObject& root) {
    auto& page = root.Add<View_ComicPage>();
    DriftingBackground(root, "Background", Theme::kPanel);

    AnimationClip show(View_ComicPage::kClip, kSeconds, AnimationClip::Mode::Hold);
    show.On(View_ComicPage::kShowTrigger).BlendIn(0);
    float y = kFramePitch + 90;
    // Passes the present y and then steps down, giving 635, 90 and -455.
    for (const Frame& frame : kFrames) AddFrame(root, frame, std::exchange(y, y - kFramePitch), show);

    Breathe(Label(root, "Continue", "Tap to continue", Centered({800, 80}, {0, -850}), Theme::kHeading));
    show.Fade("Continue", {{0.95F, 0}, {1, 1}});
    // The braces copy the clip, so a track added after this line would not be played.
    page.m_ani = root.Add<Animator>(MakeClips({show}));
    // Keeps the story running when game time is slowed or stopped.
    page.m_ani->unscaled = true;
    page.m_btnClose = Hotspot(root, "Close");
    // Starts disabled, so a tap on the hotspot cannot close the page until the button is enabled.
    page.m_btnClose->SetEnabled(false);
}
