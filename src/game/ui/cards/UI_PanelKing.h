#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UI_KingCardCell;

/// The collection's list of king cards: the skill and item cards that the arenas feature.
class UI_PanelKing : public Component {
public:
    Ref<SceneObject> cardRoot;  ///< Holds at least one cell, which was made from a template.
    std::vector<Ref<UI_KingCardCell>> m_KingCardCells;

    void Init();
};
