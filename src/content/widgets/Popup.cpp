/*
 * Makes a dimming sheet and a window of fixed size under the root, then two players that animate
 * them. Both scale the window alone but fade the whole root, sheet included. The showing one has
 * Autoplay; the hiding one waits to be played.
 */
#include "content/widgets/Popup.h"

namespace {

constexpr float kTitleHeight = 140;

}  // namespace

PopupParts PopupFrame(SceneObject& root, std::string_view title, Vec2 size) {
    constexpr float kMargin = Theme::kMargin;
    Image& dim = Sheet(root, "Dim", kFullBleed, Theme::kDim);
    Image& window = Panel(root, "Window", Centered(size), Theme::kPage);
    // Clears the title bar and half a margin: a window 1000 high leaves 860 less 1.8 margins.
    SceneObject& body = Node(window, "Body", Fill({kMargin, kTitleHeight + kMargin / 2, kMargin, kMargin * 1.3F}));
    Image& titleBar = Panel(window, "TitleBar", DockTop(kTitleHeight), Theme::kBlue);
    Text& caption = Label(titleBar, "Title", title, Fill({130, 0, 130, 8}), Theme::Type(64));
    const Spot corner = Around(Align::kTopRight, {-44, -44}, Vec2(Theme::kSmallestTarget));
    Button& close = IconButton(window, "Close", Icons::kClose, corner, Theme::kDanger);

    SceneObject& frame = window.Object();
    auto& show = AddFeedback(root).Scale(frame, 0.7F, 1, 0.25F, Ease::OutBack).Fade(root, 0, 1, 0.12F).Autoplay();
    auto& hide = AddFeedback(root).Scale(frame, 1, 0.8F, 0.12F, Ease::InQuad).Fade(root, 1, 0, 0.12F);
    return {dim, window, caption, close, body, show, hide};
}
