/*
 * Loads an avatar's picture by id and reports clicks with that id. The click handler is attached
 * only while the cell is enabled.
 */
#include "game/ui/ranking/UI_AvatarCell.h"

#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "vantor/tools/ButtonTools.h"

void UI_AvatarCell::Init(int id) {
    m_id = id;
    LoadSpriteInto(m_imgAvatar, UI_PlayerInfo::AvatarAddress(id));
}

void UI_AvatarCell::OnClickAvatar() {
    NewAudioController::ClickBtn();
    // Only announces the choice; the selection mark changes when `RefreshSelected` is called.
    OnAvatarSelected.Emit(m_id);
}

void UI_AvatarCell::OnEnable() {
    Vantor::Tools::AddButtonEvent(m_btnClick, {this, &UI_AvatarCell::OnClickAvatar});
}

void UI_AvatarCell::OnDisable() {
    Vantor::Tools::RemoveButtonEvent(m_btnClick, {this, &UI_AvatarCell::OnClickAvatar});
}
