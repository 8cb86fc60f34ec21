#include "content/pages/Transitions.h"

#include "content/widgets/Kit.h"
#include "engine/motion/Animator.h"
#include "game/ui/loading/View_Transitions.h"

void BuildTransitionsOutOfHome(SceneObject& root) {
    // The raid replaces the home scene a second after the fade starts. Fading for all of it leaves no black screen
    // standing between the two; the match page then opens out of the same black.
    BuildTransitions(root, 1);
}

void BuildTransitionsInRaid(SceneObject& root) {
    // A floor is swapped a second after the fade starts: the black stands for the rest, so that no swap shows.
    BuildTransitions(root, 0.6F);
}

void BuildTransitions(SceneObject& root, float fadeSeconds) {
    AnimationClip fade(View_Transitions::kClip, fadeSeconds, AnimationClip::Mode::Hold);
    fade.Fade("", {{0, 0}, {1, 1}});

    SceneObject& black = Hidden(Sheet(root, "Black", kFullBleed, Theme::kNight)).Object();
    black.Add<Animator>(MakeClips({fade}));

    auto& page = root.Add<View_Transitions>();
    page.translateBlackUI = black;
    page.TouchMask = Hidden(Hotspot(root, "TouchMask")).Object();
}
