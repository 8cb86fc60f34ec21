/*
 * Turns clicks on a cell's two buttons into the Preview and Select signals, so that the list
 * learns which cell was meant from the id. The buttons are hooked only while the cell is enabled.
 */
#include "game/ui/controls/UI_GameChooseRoomCell.h"

#include "game/floor/RoomIcon.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "vantor/tools/ButtonTools.h"

void UI_GameChooseRoomCell::RefreshInfo(RoomType roomType, bool isUnknown) {
    if (const auto address = RoomIconAddress(roomType, isUnknown)) LoadSpriteInto(m_imgIcon, *address);
}

void UI_GameChooseRoomCell::OnEnable() {
    Vantor::Tools::AddButtonEvent(m_btnPreview, {this, &UI_GameChooseRoomCell::OnPreviewClicked});
    Vantor::Tools::AddButtonEvent(m_btnSelect, {this, &UI_GameChooseRoomCell::OnSelectClicked});
}

void UI_GameChooseRoomCell::OnDisable() {
    // The object and method must match those given in OnEnable, since they are what tells which
    // handler to take off.
    Vantor::Tools::RemoveButtonEvent(m_btnPreview, {this, &UI_GameChooseRoomCell::OnPreviewClicked});
    Vantor::Tools::RemoveButtonEvent(m_btnSelect, {this, &UI_GameChooseRoomCell::OnSelectClicked});
}

void UI_GameChooseRoomCell::OnPreviewClicked() {
    NewAudioController::ClickBtn();
    Preview.Emit(m_id);
}

void UI_GameChooseRoomCell::OnSelectClicked() {
    NewAudioController::ClickBtn();
    Select.Emit(m_id);
}
