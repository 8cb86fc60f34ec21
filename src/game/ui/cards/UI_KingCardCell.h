#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;
class UI_Building;
class UiRect;
struct Units_Entity;

/// The card info panel: a card with its name, its stats at a board level and its bond skill.
class UI_KingCardCell : public Component {
public:
    Ref<UiRect> bg;
    Ref<UI_Building> card;
    Ref<Text> m_textName;
    Ref<Text> m_txtATK;
    Ref<Text> m_txtHP;
    Ref<Text> m_txtShield;
    Ref<SceneObject> m_goShield;
    Ref<Text> m_txtBuffGreen;
    Ref<Text> m_txtBuffGrey;
    std::vector<Ref<Image>> m_imgBuff;
    Ref<SceneObject> m_goLock;  ///< Optional.
    Ref<Text> m_txtLockLevel;

    /// See `DescribeCard`.
    static std::string GetDescription(int cardId, int level);

    /// Fills the panel without showing it. An unknown id is an error, and hides it.
    void Init(int id, int level, bool isPreview);
    /// Shows the bond skill as active or not.
    void SetSkillUnlock(bool isUnlock);
    /// Shows that many stars.
    void SetLevel(int level);
    /// Locks a card that the player lacks, and names the arena that brings it.
    void ShowUnlockInfo();

    int Level() const { return level_; }
    Ref<UiRect> infoRect() const { return bg; }

protected:
    void OnDisable() override;

private:
    void ShowBondSkill();
    void ShowStats();

    const Units_Entity* units_Entity = nullptr;
    int cardId = 0;
    int level_ = 0;
};
