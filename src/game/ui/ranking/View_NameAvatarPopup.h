#pragma once

#include <string>
#include <vector>

#include "vantor/pages/UI_Page.h"

class Image;
class TextField;
class UI_AvatarCell;

/// Where the player changes their name and avatar. Every way out saves both.
class View_NameAvatarPopup : public Vantor::UI_Page {
public:
    static constexpr const char* k_AlphaNumericRegex = "^[a-zA-Z0-9]$";    ///< One character that a name may hold.
    static constexpr const char* k_AlphaNumericAllRegex = "[^a-zA-Z0-9]";  ///< Any that it may not.

    Ref<TextField> m_inputName;
    Ref<SceneObject> m_btnRename;
    Ref<SceneObject> m_btnRenameBg;  ///< Lies over the name while it is not being edited.
    Ref<Image> m_imgAvatar;
    Ref<SceneObject> m_avatarsParent;  ///< With at least one cell to copy.
    Ref<SceneObject> m_btnClose;
    Ref<SceneObject> m_btnOk;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void RefreshAvatar();
    void OnSelectAvatar(int avatarId);

    /// The typed character if a name may hold it, else 0.
    static char32_t ValidateInput(const std::string& text, int charIndex, char32_t addedChar);
    /// Takes out of the field whatever a name may not hold.
    void RefreshBtn(const std::string& str);
    void EnableInput();
    void DisableInput();
    Routine WaitClick();

    /// An empty name leaves the saved one.
    void SetPlayerInfo();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_curAvatarId = 0;
    std::vector<Ref<UI_AvatarCell>> m_avatars;
};
