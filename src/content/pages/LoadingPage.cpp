#include "content/pages/LoadingPage.h"

#include "content/widgets/Kit.h"
#include "game/ui/loading/View_LoadingPage.h"

void BuildLoadingPage(SceneObject& root) {
    Sheet(root, "Backdrop", kFullBleed, Theme::kPage);
    // As wide as the page, whatever its shape: the picture has no side edges to show.
    Picture(root, "KeyArt", "Scene/Loading", Between(Align::kLeft, Align::kRight, {0, -850, 0, -1150}));

    SceneObject& logo = Node(root, "Logo", Centered({660, 487}, {0, 660}));
    PopIn(logo, 0.1F);
    Bob(Picture(logo, "Picture", "Scene/Logo"), 12);

    auto& page = root.Add<View_LoadingPage>();
    page.m_slider = Bar(root, "Progress", At(Align::kBottom, {0, 130}, {800, 64})).slider;
    page.m_txtSlider = Label(root, "Percent", "0%", At(Align::kBottom, {0, 56}, {300, 64}), Theme::Type(46));
}
