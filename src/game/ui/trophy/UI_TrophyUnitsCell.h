#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct Units_Entity;

/// A unit that an arena features.
class UI_TrophyUnitsCell : public Component {
public:
    static constexpr int kNoLevel = -1;

    Ref<Image> img_unit;
    Ref<Image> img_rarity;
    Ref<Text> text_level;

    Ref<Image> Img_Unit() const { return img_unit; }

    /// Without a unit it shows a placeholder.
    void Init(const Units_Entity* unit, int level);
};
