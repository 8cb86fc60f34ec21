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

    // Low, with its figure inside: on a broad screen the picture reaches down almost as far as this.
    auto& page = root.Add<View_LoadingPage>();
    const BarParts bar = Bar(root, "Progress", At(Align::kBottom, {0, 64}, {800, 76}));
    page.m_slider = bar.slider;
    page.m_txtSlider = bar.label;
    page.m_txtSlider->SetText("0%");
}
