/*
 * Edits the player's name and avatar on working copies, the text field and m_curAvatarId, and
 * writes them to GameData when the popup is closed. Initialise builds the avatar cells, and
 * PlayShowAnimation loads the saved values afresh. While the popup is enabled, a cell's event
 * selects its avatar, and every change of the text passes through RefreshBtn. Renaming lasts from
 * EnableInput until the next pointer press, which WaitClick awaits.
 */
#include "game/ui/ranking/View_NameAvatarPopup.h"

#include <regex>

#include "engine/ui/Input.h"
#include "engine/ui/TextField.h"
#include "engine/ui/text/Utf8.h"
#include "game/data/BaseData.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/CellCopies.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/ranking/UI_AvatarCell.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

void View_NameAvatarPopup::Initialise() {
    SceneObject& grid = *m_avatarsParent;
    // Brings the grid to exactly AvatarMaxId cells. Surplus ones are destroyed at once because the
    // loop reads the child count again on each pass and would not end if they lingered.
    FillWithCopies(grid, grid.Child(0), BaseData::AvatarMaxId);
    while (grid.ChildCount() > BaseData::AvatarMaxId) grid.Child(grid.ChildCount() - 1).DestroyNow();
    m_avatars = grid.GetAllInChildren<UI_AvatarCell>();
    // Avatar ids count from 1, so the cell at index 0 stands for avatar 1.
    for (int i = 0; i < std::ssize(m_avatars); ++i) m_avatars[i]->Init(i + 1);
}

void View_NameAvatarPopup::PlayShowAnimation() {
    m_inputName->SetText(GameData::PlayerName());
    OnSelectAvatar(GameData::PlayerAvatarId());
    // Cleans a saved name as well, in case it holds characters that the field would refuse.
    RefreshBtn(GameData::PlayerName());
    DisableInput();
    Vantor::UIManager::OnPageOpened(*this);
}

void View_NameAvatarPopup::PlayHideAnimation() {
    Vantor::UIManager::OnPageClosed(*this);
}

void View_NameAvatarPopup::RefreshAvatar() {
    // Each cell compares itself with the new id, so the earlier choice loses its mark in the same
    // pass.
    for (const auto avatar : m_avatars) avatar->RefreshSelected(m_curAvatarId);
    LoadSpriteInto(m_imgAvatar, UI_PlayerInfo::AvatarAddress(m_curAvatarId));
}

void View_NameAvatarPopup::OnSelectAvatar(int avatarId) {
    m_curAvatarId = avatarId;
    RefreshAvatar();
}

char32_t View_NameAvatarPopup::ValidateInput(const std::string& /*text*/, int /*charIndex*/, char32_t addedChar) {
    static const std::regex allowed(k_AlphaNumericRegex);
    // Backspace passes as a control character. A letter such as é becomes two bytes in UTF-8, so
    // the one-character pattern refuses it.
    return addedChar == '\b' || std::regex_match(EncodeUtf8(std::u32string(1, addedChar)), allowed) ? addedChar : 0;
}

void View_NameAvatarPopup::RefreshBtn(const std::string& str) {
    static const std::regex forbidden(k_AlphaNumericAllRegex);
    // Catches text that did not come through ValidateInput one character at a time: "Al_ex 1"
    // becomes "Alex1". Clean text is not set again, so a change event caused by SetText finds
    // nothing more to do.
    const std::string cleaned = std::regex_replace(str, forbidden, "");
    // The field keeps its caret within the new text.
    if (cleaned != str) m_inputName->SetText(cleaned);
}

void View_NameAvatarPopup::EnableInput() {
    // Ends a WaitClick left from an earlier tap, so that only one is waiting to close the field.
    StopAllRoutines();
    StartRoutine(WaitClick());
    NewAudioController::ClickBtn();
    // The cover has to go while the name is edited; DisableInput puts it back.
    m_btnRenameBg->SetActive(false);
    m_inputName->interactable = true;
    m_inputName->BeginEditing();
}

void View_NameAvatarPopup::DisableInput() {
    m_inputName->interactable = false;
    m_inputName->EndEditing();
    m_btnRenameBg->SetActive(true);
}

Routine View_NameAvatarPopup::WaitClick() {
    // Any press counts, wherever it lands. The typed text stays in the field, unsaved until Close.
    co_await Until([] { return Service<Input>().PointerPressed(); });
    DisableInput();
}

void View_NameAvatarPopup::SetPlayerInfo() {
    // ChangePlayerInfo is handed no values, so both are stored before it is called.
    GameData::SetPlayerAvatar(m_curAvatarId);
    if (std::string name = m_inputName->GetText(); !name.empty()) GameData::SetPlayerName(std::move(name));
    MainManager::Instance().ChangePlayerInfo();
}

void View_NameAvatarPopup::Close() {
    SetPlayerInfo();
    HidePage();
}

void View_NameAvatarPopup::OnEnable() {
    using Vantor::Tools::AddButtonEvent;
    for (const auto button : {m_btnRename, m_btnRenameBg}) {
        AddButtonEvent(button, {this, &View_NameAvatarPopup::EnableInput});
    }
    for (const auto button : {m_btnClose, m_btnOk}) AddButtonEvent(button, {this, &View_NameAvatarPopup::Close});
    m_inputName->onValueChanged.Add(this, &View_NameAvatarPopup::RefreshBtn);
    m_inputName->checkCharacter = &ValidateInput;
    // Reaches only the cells that Initialise has gathered by now.
    for (const auto avatar : m_avatars) avatar->OnAvatarSelected.Add(this, &View_NameAvatarPopup::OnSelectAvatar);
}

// Undoes each subscription of OnEnable, so that handlers do not pile up when the popup is enabled
// again.
void View_NameAvatarPopup::OnDisable() {
    using Vantor::Tools::RemoveButtonEvent;
    for (const auto button : {m_btnRename, m_btnRenameBg}) {
        RemoveButtonEvent(button, {this, &View_NameAvatarPopup::EnableInput});
    }
    for (const auto button : {m_btnClose, m_btnOk}) RemoveButtonEvent(button, {this, &View_NameAvatarPopup::Close});
    m_inputName->onValueChanged.RemoveAllOf(this);
    m_inputName->checkCharacter = nullptr;
    for (const auto avatar : m_avatars) avatar->OnAvatarSelected.RemoveAllOf(this);
}
