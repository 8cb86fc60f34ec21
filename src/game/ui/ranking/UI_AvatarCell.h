/*
 * Holds one avatar's id, and shows its mark when the id handed to `RefreshSelected` matches.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Image;

/// One avatar to choose from.
class UI_AvatarCell : public Component {
public:
    Ref<Image> m_imgAvatar;
    Ref<SceneObject> m_goSelected;
    Ref<SceneObject> m_btnClick;
    Signal<int> OnAvatarSelected;

    void Init(int id);
    void RefreshSelected(int curId) { m_goSelected->SetActive(curId == m_id); }
    void OnClickAvatar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Stays 0 until `Init`, so before that `RefreshSelected(0)` would mark the cell.
    int m_id = 0;
};
