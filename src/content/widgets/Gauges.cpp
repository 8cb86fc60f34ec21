/*
 * Builds each gauge background first, then reads its height to work out the icon, the insets and
 * the type that go on it. These numbers are fixed during the call.
 */
#include "content/widgets/Gauges.h"

#include "engine/render/Sprite.h"

Text& Counter(Holder parent, std::string name, std::string_view icon, Spot spot) {
    Image& pill = Pill(parent, std::move(name), spot);
    const float height = pill.GetRect().Height();
    // At the default height of 72 the icon is 83.5 square and its centre lies 30 from the left
    // edge, so it overhangs the capsule above, below and at the left.
    Picture(pill, "Icon", icon, Around(Align::kLeft, {height * 0.42F, 0}, Vec2(height * 1.16F)));
    return Label(pill, "Amount", "0", Fill({height, 0, height * 0.25F, 0}), Theme::Type(height * 0.6F));
}

BarParts Bar(Holder parent, std::string name, Spot spot, Color color) {
    Image& track = Pill(parent, std::move(name), spot);
    const float height = track.GetRect().Height();
    Image& fill = Stretched(track, "Fill", "Kit/BarFill", Inset(height * 0.12F), color);
    // Scales the sprite's borders by the fill's height over the sprite's own.
    if (fill.sprite) fill.borderScale = fill.GetRect().Height() / fill.sprite->Size().y;
    fill.fill = ImageFill::FromLeft;

    auto& slider = track.Object().Add<Slider>();
    slider.fill = fill.GetRect();
    const TextStyle type = Theme::Type(std::max(height * 0.66F, Theme::kSmallestText));
    return {slider, fill, Label(track, "Label", "", Fill({0, -height / 4, 0, -height / 4}), type)};
}

BadgeParts Badge(Holder parent, std::string name, std::string_view text, Spot spot, Color color) {
    Image& disc = Picture(parent, std::move(name), "Kit/Badge", spot, color);
    return {disc, Label(disc, "Label", text, Fill(), Theme::Type(disc.GetRect().Height() * 0.6F))};
}
