#pragma once

#include "content/widgets/Basics.h"
#include "engine/ui/Button.h"

// What these show is sized by their height, so give them a spot that has one.

struct ButtonParts {
    Button& button;
    Image& body;        ///< On the button's own object; its colour is the button's.
    SceneObject& face;  ///< The part above the lip, for what the button shows.
};
/// A glossy key with a darker lip and nothing on it yet.
ButtonParts BlankButton(Holder parent, std::string name, Spot spot, Color color = Theme::kAction);

/// Its caption is the `Text` at "Face/Label".
Button& TextButton(Holder parent, std::string name, std::string_view text, Spot spot, Color color = Theme::kAction);
Button& IconButton(Holder parent, std::string name, std::string_view icon, Spot spot, Color color = Theme::kBlue);

struct PriceButtonParts {
    Button& button;
    Image& body;
    Text& caption;
    Text& price;
};
/// A caption over an icon and an amount.
PriceButtonParts PriceButton(Holder parent, std::string name, std::string_view caption, std::string_view icon,
                             Spot spot, Color color = Theme::kGo);

/// An invisible button, as for "tap anywhere".
Button& Hotspot(Holder parent, std::string name, Spot spot = kFullBleed);
