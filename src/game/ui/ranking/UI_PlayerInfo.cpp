/*
 * Shows one player's name, avatar and, where the widgets are set, score, and gives other ranking
 * code the path of an avatar picture. Init fills the view and decides whether the profile can be
 * reached from it. OnStart ties both buttons to the same OpenProfile.
 */
#include "game/ui/ranking/UI_PlayerInfo.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/ranking/View_NameAvatarPopup.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

std::string UI_PlayerInfo::AvatarAddress(int avatarId) {
    // Pads the id to two digits: 3 gives IconAvatar03.png and 12 gives IconAvatar12.png.
    return Formatted("Assets/Arts/UI/Textures/IconAvatar/IconAvatar{:02}.png", avatarId);
}

void UI_PlayerInfo::Init(const PlayerInfo& info, bool isShowChangeBtn) {
    m_txtName->SetText(info.name);
    if (m_txtScore) m_txtScore->SetText(ToText(info.score));
    LoadSpriteInto(m_imgAvatar, AvatarAddress(info.avatarId));
    if (m_btnChange) m_btnChange->SetActive(isShowChangeBtn);
    // This button stays visible and only stops reacting, whereas the change button is hidden
    // altogether.
    if (m_btnProfile) m_btnProfile->SetEnabled(isShowChangeBtn);
}

void UI_PlayerInfo::OnStart() {
    Vantor::Tools::AddButtonEvent(m_btnChange, {this, &UI_PlayerInfo::OpenProfile});
    Vantor::Tools::AddButtonEvent(m_btnProfile, {this, &UI_PlayerInfo::OpenProfile});
}

void UI_PlayerInfo::OpenProfile() {
    NewAudioController::ClickBtn();
    Vantor::UIManager::ShowPage<View_NameAvatarPopup>();
}
