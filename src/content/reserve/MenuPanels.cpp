/*
 * Builds two panels that share the same title art, a drifting background with a bobbing logo. The
 * art is added before the controls, so that they lie over it. The menu panel's component receives
 * each of its buttons as an object, while the loading panel's component receives nothing, and its
 * spinner runs by itself.
 */
#include "content/reserve/MenuPanels.h"

#include "content/reserve/Backgrounds.h"
#include "content/widgets/Kit.h"
#include "vantor/panels/examples/ExamplePanels.h"

namespace {

void AddTitleArt(SceneObject& root) {
    DriftingBackground(root, "Background", Theme::kPage);
    Bob(Picture(root, "Logo", "Scene/Logo", Centered({860, 635}, {0, 330})));
}

// The caption also names the node. The icon and the label go on the face, but the caller gets the
// button itself, since that is the object the panel works with.
SceneObject& MenuButton(Holder row, const char* caption, const char* icon) {
    const ButtonParts parts = BlankButton(row, caption, Sized(230, 230), Theme::kBlue);
    Picture(parts.face, "Icon", icon, Fill({16, 14, 16, 60}));
    Label(parts.face, "Label", caption, DockBottom(56, 6));
    return parts.button.Object();
}

}  // namespace

void BuildMetaPanel(SceneObject& root) {
    auto& panel = root.Add<Vantor::UI::View_MetaPanel>();
    AddTitleArt(root);
    // The offset is negative on both axes, because it is measured from the top right corner and
    // has to lead inwards.
    const Spot corner = At(Align::kTopRight, Vec2(-Theme::kMargin), Vec2(Theme::kSmallestTarget));
    panel.setting_button = IconButton(root, "Settings", Icons::kGear, corner).Object();
    panel.start_button = TextButton(root, "Start", "Start", Centered({600, 200}, {0, -300})).Object();
    Breathe(*panel.start_button, 0.04F);

    auto& row = Row(Node(root, "Menu", DockBottom(230, 70)), 22);
    panel.shop_button = MenuButton(row, "Shop", "Icon/GoldBag");
    panel.map_button = MenuButton(row, "Map", "IconAreaMap/Arena1");
    panel.task_button = MenuButton(row, "Tasks", "Icon/Target");
    panel.skin_button = MenuButton(row, "Skins", "IconHeroFullBody/Bandit");
}

void BuildLoadingPanel(SceneObject& root) {
    root.Add<Vantor::UI::View_LoadingPanel>();
    AddTitleArt(root);
    SceneObject& spinner =
        Picture(root, "Spinner", "Icon/Turn", Centered(Vec2(150), {0, -320}), Theme::kAction).Object();
    // A full turn ends in the pose where it began, and linear easing keeps the speed even, so the
    // loop shows no jump or pause at its seam.
    AddFeedback(spinner).Turn(spinner, Vec3(), {0, 0, -360}, 1, Ease::Linear).Loop().Autoplay();
    Label(root, "Caption", "Loading...", Centered({600, 80}, {0, -470}), Theme::kHeading);
}
