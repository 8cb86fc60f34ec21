#pragma once

#include "content/widgets/Basics.h"
#include "engine/ui/Slider.h"

// These are sized by their height, so give them a spot that has one.

/// An amount in a capsule, with its icon, named "Icon", over the left end.
Text& Counter(Holder parent, std::string name, std::string_view icon, Spot spot = Sized(240, 72));

struct BarParts {
    Slider& slider;  ///< Its value is the fill's `fillAmount`: the rules may set either.
    Image& fill;
    Text& label;  ///< Empty at first.
};
BarParts Bar(Holder parent, std::string name, Spot spot, Color color = Theme::kAction);

struct BadgeParts {
    Image& disc;
    Text& label;
};
/// A round badge with a number or a mark, as for a level or for news.
BadgeParts Badge(Holder parent, std::string name, std::string_view text, Spot spot, Color color = Theme::kDanger);
