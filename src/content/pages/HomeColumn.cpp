/*
 * Lays the backdrop and the page's column, and for a tab also slides and fades the column in.
 */
#include "content/pages/HomeColumn.h"

#include "content/pages/HomeLayout.h"
#include "engine/motion/FeedbackPlayer.h"

SceneObject& HomeColumn(SceneObject& page, float top, float bottom) {
    constexpr float kHalf = kColumnWidth / 2;
    Sheet(page, "Backdrop", kFullBleed, Theme::kPage);
    Stretched(page, "Light", "Kit/Fade", DockTop(700, top, -300), Theme::kSky.WithAlpha(0.3F));
    // Pinned to the page's middle line, then widened by half a column to each side through the
    // negative insets.
    return Node(page, "Column", Between(Align::kBottom, Align::kTop, {-kHalf, top, -kHalf, bottom}));
}

SceneObject& TabColumn(SceneObject& page) {
    SceneObject& column = HomeColumn(page, HomeLayout::kTopBarHeight, HomeLayout::kTabBarHeight);
    AddFeedback(page).Move(column, {0, -60, 0}, Vec3(), 0.22F, Ease::OutBack).Fade(column, 0, 1, 0.12F).Autoplay();
    return column;
}
