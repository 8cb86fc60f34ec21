/*
 * Creates the basic interface pieces that other widgets are assembled from: rectangles, images and
 * text. Node adds a child and has Put give it a rectangle; Stretched and Label add a component to
 * such a node, and the remaining functions adjust what those two return. Results are references to
 * the new object or component, which a Holder accepts as the parent of the next piece.
 */
#include "content/widgets/Basics.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

SceneObject& Put(Holder widget, Spot spot) {
    // Reuses a rectangle that is already there, so Put also works on an object that was given one
    // earlier.
    auto& rect = widget->GetOrAdd<UiRect>();
    rect.SetAnchors(spot.anchorMin, spot.anchorMax).SetPivot(Align::kCenter).SetSizeDelta(spot.sizeDelta);
    rect.SetAnchoredPosition(spot.offset).grow = spot.grow;
    return widget->SetLayer(Layers::kUI);
}

SceneObject& Node(Holder parent, std::string name, Spot spot) {
    return Put(parent->AddChild(std::move(name)), spot);
}

Image& Stretched(Holder parent, std::string name, std::string_view sprite, Spot spot, Color tint) {
    auto& image = Node(parent, std::move(name), spot).Add<Image>();
    // With an empty name the image keeps no sprite and shows as a plain block of its tint.
    if (!sprite.empty()) image.sprite = SpriteLibrary::Named(sprite);
    image.color = tint;
    return image;
}

Image& Picture(Holder parent, std::string name, std::string_view sprite, Spot spot, Color tint) {
    // Clear until its sprite arrives: an image without one would show as a block of its colour.
    Image& image = Stretched(parent, std::move(name), sprite.empty() ? "Kit/Blank" : sprite, spot, tint);
    image.keepAspect = true;
    return image;
}

Image& Sheet(Holder parent, std::string name, Spot spot, Color color) {
    Image& sheet = Stretched(parent, std::move(name), "", spot, color);
    sheet.blocksPointer = true;
    return sheet;
}

Image& Panel(Holder parent, std::string name, Spot spot, Color color) {
    Image& panel = Stretched(parent, std::move(name), "Kit/Panel", spot, color);
    panel.blocksPointer = true;
    return panel;
}

Image& Plate(Holder parent, std::string name, Spot spot, Color color) {
    return Stretched(parent, std::move(name), "Kit/Plate", spot, color);
}

Image& Well(Holder parent, std::string name, Spot spot, Color color) {
    return Stretched(parent, std::move(name), "Kit/Round", spot, color);
}

Image& Pill(Holder parent, std::string name, Spot spot, Color color) {
    Image& pill = Stretched(parent, std::move(name), "Kit/PillPlate", spot, color);
    // Scales the sprite's borders with the pill so that the ends stay round: on a sprite 96 high,
    // a pill 48 high gets 0.5. The height is read once, here, so a pill resized later needs this
    // set again.
    if (pill.sprite) pill.borderScale = pill.GetRect().Height() / pill.sprite->Size().y;
    return pill;
}

Image& Bubble(Holder parent, std::string name, Spot spot, Color color) {
    Image& plate = Plate(parent, std::move(name), spot, color);
    // Centred 9 below the plate's bottom edge and 36 high, the tail reaches 9 up into the plate
    // and 27 below it. It is a child of the plate and moves with it, but a later change of the
    // plate's colour has to be made on the tail too.
    Picture(plate, "Tail", "Kit/Tail", Around(Align::kBottom, {0, -9}, {56, 36}), color);
    return plate;
}

Text& Label(Holder parent, std::string name, std::string_view text, Spot spot, TextStyle style, Color color) {
    auto& label = Node(parent, std::move(name), spot).Add<Text>();
    label.style = style;
    label.color = color;
    label.SetText(text);
    return label;
}

Text& InlineLabel(Holder row, std::string name, std::string_view text, float size, Color color) {
    // The width given here is just a start, since fitWidth takes over; the height is 1.3 times the
    // type size, so 40 gives 52.
    Text& label = Label(row, std::move(name), "", Sized(size, size * 1.3F), Theme::Type(size), color);
    label.style.minSize = 0;
    label.fitWidth = true;
    // Set last, once the style and the width fitting are in place; Label sets its text before
    // either.
    label.SetText(text);
    return label;
}
