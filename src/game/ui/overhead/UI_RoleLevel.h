#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// The level badge over a fighting unit, in its side's colour.
class UI_RoleLevel : public Component {
public:
    Ref<Image> m_imgLevel;
    Ref<Text> m_txtLevel;

    void Show(int level, bool isEnemy);
    void Hide() { Object().SetActive(false); }
};
