#pragma once

#include "engine/scene/Component.h"
#include "game/data/Enums.h"

class Button;
class FeedbackPlayer;
class Image;
class Slider;
class Text;
struct Units_Entity;

/// One card of the deck or the collection, with its progress towards the next level and its small menu.
class UI_CardCatalogCell : public Component {
public:
    Ref<Image> m_imgRarityBg;
    Ref<Image> m_imgCard;
    Ref<Image> cornerRarity;  ///< Optional.
    Ref<Image> cornerUnitType;
    Ref<Text> m_txtName;
    Ref<Text> m_txtLevel;
    Ref<Slider> m_Slider;
    Ref<Text> m_txtSlider;
    Ref<SceneObject> m_goLock;
    Ref<Text> m_txtLockLevel;
    Ref<SceneObject> m_tipLevelUp;
    Ref<SceneObject> m_aniLevelUp;  ///< Plays whenever it is activated.
    Ref<Button> m_btnShowPopup;     ///< The card itself.
    Ref<SceneObject> m_upgradeBtn;
    Ref<SceneObject> m_infoBtn;
    Ref<SceneObject> m_equipBtn;
    Ref<SceneObject> m_arrow;
    Ref<FeedbackPlayer> m_FxShake;  ///< Loops; while it plays, a press swaps this card out of the deck.

    int UnitsID() const { return m_unitsID; }
    int BarrackID() const { return m_unitsID; }
    Units_Type UnitType() const { return static_cast<Units_Type>(m_unitsID); }
    int CurLevel() const { return curLevel_; }
    /// The copies that the next level costs.
    int NeedExp() const { return needExp_; }
    bool IsShowLevelUpTip() const { return m_tipLevelUp->IsActive(); }
    SceneObject& BtnShowPopup() const;
    Ref<SceneObject> EquipBtn() const { return m_equipBtn; }
    Ref<SceneObject> Arrow() const { return m_arrow; }

    /// With `isMain` it is the player's own card; without, it shows level 1 and never offers an upgrade.
    void Init(int cardID, bool isMain);
    /// Only for a card that the player owns.
    void RefreshInfo(bool isMain);
    void LoadCardSprite();

    void ShowMenu();
    void HideMenu();
    void ShowPopup();
    void StartEquip();
    void ShowArrow(bool isShow);
    void PlayLevelUpAni();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowUnlockCondition(const Units_Entity& card);
    void ShowProgress(float share, std::string_view text);

    int m_unitsID = 0;
    int curLevel_ = 1;
    int needExp_ = 0;
    bool isCanLevelUp = false;
};
