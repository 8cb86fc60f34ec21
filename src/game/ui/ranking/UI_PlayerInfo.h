#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/home/PlayerInfo.h"

class Button;
class Image;
class Text;

/// A player's avatar, name and trophies. On the player's own, a tap can open the profile.
class UI_PlayerInfo : public Component {
public:
    Ref<Text> m_txtName;
    Ref<Image> m_imgAvatar;
    // Optional.
    Ref<Text> m_txtScore;
    Ref<SceneObject> m_btnChange;
    Ref<Button> m_btnProfile;

    static std::string AvatarAddress(int avatarId);

    void Init(const PlayerInfo& info, bool isShowChangeBtn);
    void OpenProfile();

protected:
    void OnStart() override;
};
