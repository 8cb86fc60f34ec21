#include "content/pages/Transitions.h"

#include "content/widgets/Kit.h"
#include "engine/motion/Animator.h"
#include "game/ui/loading/View_Transitions.h"

void BuildTransitions(SceneObject& root) {
    constexpr float kFadeSeconds = 0.6F;
    AnimationClip fade(View_Transitions::kClip, kFadeSeconds, AnimationClip::Mode::Hold);
    fade.Fade("", {{0, 0}, {1, 1}});

    SceneObject& black = Hidden(Sheet(root, "Black", kFullBleed, Hex(0x05070F))).Object();
    black.Add<Animator>(MakeClips({fade}));

    auto& page = root.Add<View_Transitions>();
    page.translateBlackUI = black;
    page.TouchMask = Hidden(Hotspot(root, "TouchMask")).Object();
}
