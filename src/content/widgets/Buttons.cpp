/*
 * Assembles buttons from the basic pieces. BlankButton makes the body, the raised face and the
 * gloss, and the text, icon and price buttons fill that face with content sized from its height.
 * Heights are read while building, so the spot must already give one, and content does not follow
 * a later resize. Hotspot stands apart: it is a bare Button with no picture.
 */
#include "content/widgets/Buttons.h"

#include "content/widgets/Containers.h"

namespace {

// The face's inset at the sides and top; kLip is the deeper one at the bottom, where the body
// shows as the lip. Both are for a button of full detail height.
constexpr float kRim = 6;
constexpr float kLip = 22;
/// Lower buttons get a finer rim and lip.
constexpr float kFullDetailHeight = 150;

// The widget must already have a UiRect, as whatever comes from Node or Stretched does.
float HeightOf(Holder widget) {
    return widget->Get<UiRect>()->Height();
}

}  // namespace

ButtonParts BlankButton(Holder parent, std::string name, Spot spot, Color color) {
    Image& body = Stretched(parent, std::move(name), "Kit/Button", spot, color);
    // A height of 120 gives 0.8, so a rim of 4.8, a lip of 17.6 and a face 97.6 high. The limits
    // are met at heights of 112.5 and 180; beyond them the rim stops changing.
    const float detail = Clamp(HeightOf(body) / kFullDetailHeight, 0.75F, 1.2F);
    body.borderScale = detail;

    const float rim = kRim * detail;
    SceneObject& face = Node(body, "Face", Fill({rim, rim, rim, kLip * detail}));
    // From 52% of the face's height up to its top, drawn in from the sides and top by a little
    // more than the rim.
    const Spot upperHalf = Between({0, 0.52F}, Align::kTopRight, {rim * 1.5F, rim * 1.2F, rim * 1.5F, 0});
    Stretched(face, "Gloss", "Kit/Gloss", upperHalf, kWhite.WithAlpha(0.25F)).borderScale = detail;
    return {body.Object().Add<Button>(), body, face};
}

Button& TextButton(Holder parent, std::string name, std::string_view text, Spot spot, Color color) {
    const ButtonParts parts = BlankButton(parent, std::move(name), spot, color);
    Label(parts.face, "Label", text, Fill({16, 0, 16, 0}), Theme::Type(HeightOf(parts.face) * 0.52F));
    return parts.button;
}

Button& IconButton(Holder parent, std::string name, std::string_view icon, Spot spot, Color color) {
    const ButtonParts parts = BlankButton(parent, std::move(name), spot, color);
    Picture(parts.face, "Icon", icon, Inset(HeightOf(parts.face) * 0.1F));
    return parts.button;
}

PriceButtonParts PriceButton(Holder parent, std::string name, std::string_view caption, std::string_view icon,
                             Spot spot, Color color) {
    const ButtonParts parts = BlankButton(parent, std::move(name), spot, color);
    // Caption and cost take 0.44 of the face each. On a face 100 high a line is 44, its type 35.2
    // and the icon 41.8.
    const float line = HeightOf(parts.face) * 0.44F;
    Text& title = Label(parts.face, "Label", caption, DockTop(line, line * 0.15F, 16), Theme::Type(line * 0.8F));
    auto& row = Row(Node(parts.face, "Cost", DockBottom(line, line * 0.15F)), 8);
    Picture(row, "Icon", icon, Sized(line * 0.95F, line * 0.95F));
    // The price reads "0" until the caller sets the returned text. It is added after the icon,
    // which gives it the second place in the row.
    return {parts.button, parts.body, title, InlineLabel(row, "Price", "0", line * 0.8F)};
}

Button& Hotspot(Holder parent, std::string name, Spot spot) {
    auto& button = Node(parent, std::move(name), spot).Add<Button>();
    // With no transition and no squash, a press changes nothing on screen.
    button.transition = ButtonTransition::None;
    button.squash = 0;
    return button;
}
