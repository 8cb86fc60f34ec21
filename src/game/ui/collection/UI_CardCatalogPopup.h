#pragma once

#include <string_view>
#include <vector>

#include "vantor/pages/UI_Page.h"

class Button;
class FeedbackPlayer;
class Image;
class Text;
class UI_CardCatalogCell;
struct Units_Entity;

/// One card in detail, and the place to upgrade it. `Init` opens it; the end of its hide effect closes it.
class UI_CardCatalogPopup : public Vantor::UI_Page {
public:
    enum Stat { kDamagePerSecond, kHealth, kShield };
    // The children of a stat row that the popup fills.
    static constexpr int kMarkChild = 1;   ///< Shown when the stat can be improved now.
    static constexpr int kTextsChild = 4;  ///< Holds the value, then the gain of the next level.

    Ref<Text> m_txtTitle;
    Ref<UI_CardCatalogCell> m_cardCell;
    Ref<Text> m_txtHeroName;
    Ref<Text> m_txtHeroDesc;
    std::vector<Ref<SceneObject>> m_descContent;  ///< A row for each `Stat`.
    Ref<Text> m_txtBuffGreen;                     ///< The skill of a card that is owned.
    Ref<Text> m_txtBuffGrey;                      ///< The skill of one that is locked.
    std::vector<Ref<Image>> m_imgBuff;
    Ref<Button> m_btnUpgrade;
    Ref<SceneObject> m_btnLock;     ///< Covers the upgrade button and swallows its presses.
    Ref<SceneObject> m_goMaxLevel;  ///< Covers the price, where there is no level left to buy.
    Ref<Text> m_coin;
    Ref<Text> m_coinGrey;
    Ref<SceneObject> m_btnClose;
    Ref<SceneObject> m_btnClose2;
    Ref<SceneObject> m_btnLeft;
    Ref<SceneObject> m_btnRight;
    Ref<FeedbackPlayer> m_FxShow;
    Ref<FeedbackPlayer> m_FxHide;

    Ref<Button> BtnUpgrade() const { return m_btnUpgrade; }

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Opens the popup, or turns an open one to another card.
    void Init(int id);
    void ShowLeftCard() { Step(-1); }
    void ShowRightCard() { Step(1); }
    /// Pays the copies and the gold of the card's present level, or nothing.
    void UpgradeCard();
    void TryHide();

    void RefreshSelf(bool isInit);
    void RefreshText();
    void RefreshBtn();
    void RefreshArrowBtn();
    void RefreshSkill();
    /// Row `i` shows `propertyType`, but for two codes: "+" shows `value` instead, and "-1" hides the row.
    void SetProperty(int i, std::string_view propertyType, std::string_view value);

protected:
    void OnCreate() override;

private:
    const Units_Entity& CardRow() const;
    bool IsOwned() const;
    bool CanUpgrade() const;
    /// The card that many places further in the list, if there is one.
    const int* Neighbour(int step) const;
    void Step(int step);
    void CollectStatTexts();
    void RefreshStats();
    void ShowGains(const std::vector<float>& gains);
    void ShowUpgraded();

    int cardId = 0;
    bool isBattleCard = false;
    std::vector<int> cardList;  ///< What the arrows page through, as it was when the popup opened.
    std::vector<Ref<Text>> m_txtValueBase;
    std::vector<Ref<Text>> m_txtValueNext;
    int CurLevel = 1;
    int NeedGold = 0;
};
