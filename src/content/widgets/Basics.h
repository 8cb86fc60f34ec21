#pragma once

#include <string>
#include <string_view>

#include "content/Theme.h"
#include "content/widgets/Spot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// What a widget is built in: an object, or any component of it, so that one widget's result holds the next.
class Holder {
public:
    Holder(SceneObject& object) : object_(&object) {}
    Holder(const Component& component) : object_(&component.Object()) {}

    SceneObject& operator*() const { return *object_; }
    SceneObject* operator->() const { return object_; }

private:
    SceneObject* object_;
};

/// Gives an existing object, such as a template's root, its rectangle. Every widget turns and scales about its centre.
SceneObject& Put(Holder widget, Spot spot);
/// An invisible rectangle.
SceneObject& Node(Holder parent, std::string name, Spot spot = Fill());
/// Starts a widget switched off, and returns it.
template <class Widget>
Widget& Hidden(Widget& widget) {
    Holder(widget)->SetActive(false);
    return widget;
}

/// A sprite, as "Icon/Gold", in its own proportions. Leave the name empty for one that the rules load.
Image& Picture(Holder parent, std::string name, std::string_view sprite, Spot spot = Fill(), Color tint = kWhite);
/// A sprite stretched over the whole rectangle, as nine slices if it has them.
Image& Stretched(Holder parent, std::string name, std::string_view sprite, Spot spot = Fill(), Color tint = kWhite);
/// Flat colour with square corners. It stops the pointer.
Image& Sheet(Holder parent, std::string name, Spot spot, Color color);
/// A large rounded panel with an ink outline. It stops the pointer.
Image& Panel(Holder parent, std::string name, Spot spot, Color color = Theme::kPanel);
/// A small rounded tile with an ink outline.
Image& Plate(Holder parent, std::string name, Spot spot, Color color = Theme::kBlue);
/// A rounded hollow without an outline.
Image& Well(Holder parent, std::string name, Spot spot, Color color = Theme::kWell);
/// A capsule with an ink outline. Its spot must give its height.
Image& Pill(Holder parent, std::string name, Spot spot, Color color = Theme::kWell);
/// A plate with a tail that points down.
Image& Bubble(Holder parent, std::string name, Spot spot, Color color = kWhite);

Text& Label(Holder parent, std::string name, std::string_view text, Spot spot = Fill(), TextStyle style = Theme::kBody,
            Color color = kWhite);
/// A label for a row: as wide as its text.
Text& InlineLabel(Holder row, std::string name, std::string_view text, float size, Color color = kWhite);
