#pragma once

#include <vector>

#include "vantor/pages/UI_Page.h"

class UI_CardCatalogCell;
class UI_PanelKing;

/// The battle deck above every other unit card, and a second panel with the king cards.
class View_CollectionPage : public Vantor::UI_Page {
public:
    using Cells = std::vector<Ref<UI_CardCatalogCell>>;

    static constexpr int kNoCard = -1;

    Ref<SceneObject> panelDeck;
    Ref<SceneObject> panelKing;
    Ref<UI_PanelKing> ui_panelKing;
    // The two looks of each panel's tab; only the off looks take presses.
    Ref<SceneObject> btn_deck_on;
    Ref<SceneObject> btn_deck_off;
    Ref<SceneObject> btn_king_on;
    Ref<SceneObject> btn_king_off;
    Ref<SceneObject> m_battleCards;
    Ref<SceneObject> m_collectionCards;  ///< Laid out last-first, with at least one cell to copy.
    Ref<SceneObject> m_chooseBg;         ///< Shown while the player picks the deck card to replace.
    Ref<SceneObject> m_switchTip;
    RoutineHandle m_hideTipRoutine;  ///< For whoever starts `DelayHideTip`.

    const Cells& BattleCardCells() const { return m_BattleCardCells; }
    const Cells& CollectionCardCells() const { return m_CollectionCardCells; }
    /// The collection card that waits for a place in the deck, or `kNoCard`.
    int ChoosCardId() const { return choosCardId_; }
    /// The cards outside the deck as they are shown: the owned ones, then the locked ones.
    const std::vector<int>& CollectionCardIds() const { return collectionCardIds_; }
    const std::vector<int>& UnlockedCardIds() const { return unlockedCardIds_; }
    /// The cell of the last card that the second arena features, if the collection shows it.
    Ref<UI_CardCatalogCell> NewCard() const;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void RefreshCells();
    /// Marks every card as seen.
    void RefreshCardData();
    void RefreshDeckKingPanel(bool isKing);
    void ShowKingPanel();
    void ShowDeckPanel();
    /// Closes every menu but this card's.
    void SetCardSortingOrder(Ref<UI_CardCatalogCell> card);

    void ShowSwitchCardArrow(int cardId);
    void HideSwitchCardArrow();
    /// The waiting card takes the deck place of `cardId`.
    void SwitchCard(int cardId);

    void TryGuide();
    Routine DelayHideTip();

private:
    void CollectCells();
    void GrowCollection();
    void FillDeck();
    void FillCollection();
    void SetChoice(int cardId);

    Cells m_BattleCardCells;
    Cells m_CollectionCardCells;
    int choosCardId_ = kNoCard;
    std::vector<int> collectionCardIds_;
    std::vector<int> unlockedCardIds_;
};
