#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;

/// The letter of a staircase's entrance.
class UINodeEntrance : public Component {
public:
    Ref<Text> m_txtEntrance;
    Ref<Image> m_imgEntrance;
    const Sprite* m_spriteEntranceA = nullptr;
    const Sprite* m_spriteEntranceB = nullptr;
    const Sprite* m_spriteEntranceC = nullptr;

    void Show(int index, bool isFront);
    /// 1 is "B", 2 is "C", and any other is "A".
    void SetEntrance(int index);
};
