#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

class Image;

/// One destination in `UI_GameChooseRoom`.
class UI_GameChooseRoomCell : public Component {
public:
    Ref<SceneObject> m_goSelect;
    Ref<SceneObject> m_btnPreview;
    Ref<SceneObject> m_btnSelect;
    Ref<Image> m_imgIcon;
    // Each carries the cell's id.
    Signal<int> Preview;
    Signal<int> Select;

    void InitId(int index) { m_id = index; }
    void SetPreview(int selectIndex) { m_goSelect->SetActive(selectIndex == m_id); }
    void RefreshStairInfo() { RefreshInfo(RoomType::Stair, false); }
    /// A type without an icon leaves the one that is there.
    void RefreshInfo(RoomType roomType, bool isUnknown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPreviewClicked();
    void OnSelectClicked();

    int m_id = 0;
};
