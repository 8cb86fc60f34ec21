#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Text;

/// A row that says what a card gains at one level, in a locked and an unlocked look.
class UI_CardCatalogInfoCell : public Component {
public:
    std::vector<Ref<Text>> m_txtLevels;
    std::vector<Ref<Text>> m_txtDescriptions;
    Ref<SceneObject> m_goUnlockFx;  ///< Plays whenever it is activated.
    Ref<SceneObject> m_goLock;
    Ref<SceneObject> m_goUnlock;

    void Init(int level, std::string_view description, bool isUnlocked, bool isNeedFx);
};
