#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"

class BingoEventActivePanel;
class BingoEventItem;
class BingoEventOrderIngredient;
class CashCostDescription;
class ClipPlayer;
class CostDescription;
class CostIcon;
class Label;
class LayoutGrid;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// One card of the bingo board. A served card takes no tap.
class BingoEventOrderEntry : public MenuElement {
public:
    static constexpr const char* ANIMATION_BOARD_APPEAR = "bingo_entry_board_appear";
    static constexpr const char* ANIMATION_BOARD_COMPLETED = "bingo_entry_board_completed";
    static constexpr const char* ANIMATION_COMPLETE = "bingo_entry_complete";
    static constexpr const char* ANIMATION_DISCARD = "bingo_entry_discard";

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;
    void OnClick();

    void SetBingoEventOrderEntry(BingoEventOrderIngredient* order);
    BingoEventOrderIngredient* Order() const { return order; }
    void RefreshBackground();
    void RefreshBoostPoints();

    void TryCompleteBingoOrder(bool withCash);
    void TryDiscard();
    void OnCompleteOrder(const LootRewards& completedRewards);

    void PlayBoardAppearAnimation();
    void PlayBoardCompletedAnimation();
    Task PlayDiscardAnimation();
    /// Shows the card as the animations leave it: served or waiting.
    void ShowAtRest();
    ClipPlayer* Animation() const { return animationContent; }
    bool IsAnimating() const;
    SceneObject* ActiveEntry() const { return activeEntry; }
    SceneObject* IngredientIconContainer() const { return ingredientIconContainer; }
    SceneObject* EventIconContainer() const { return eventIconContainer; }

    bool blockRewardletsCreation = false;

private:
    BingoEventActivePanel* Panel() const;
    void FlyRewards();
    void OnItemRemoved();

    Ref<Label> boostPointsLabel;
    Ref<Label> itemCountLabel;
    Ref<Label> pointsLabel;
    Ref<SceneObject> ingredientIconContainer;
    Ref<SceneObject> eventIconContainer;
    Ref<SceneObject> completedEntry;
    Ref<SceneObject> activeEntry;
    Ref<SceneObject> inProgressBackground;
    Ref<SceneObject> completableBackground;
    Ref<ClipPlayer> animationContent;
    Ptr<BingoEventOrderIngredient> order;
    std::optional<LootRewards> rewards;
};

/// Serves a card's order from the pantry, buys what is missing for cash, or discards it.
class BingoEventOrderConfirmMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventOrderConfirmMenu";

    static BingoEventOrderConfirmMenu* Create(BingoEventOrderEntry* entry);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

    void Confirm();
    void ConfirmWithCash();
    void Discard();

    SceneObject* IconContainer() const { return ingredientIconContainer; }
    SceneObject* ConfirmButton() const { return confirmButton; }

private:
    void Show(BingoEventOrderEntry* entry);
    void CloseThen(void (BingoEventOrderEntry::*step)());

    Ref<SceneObject> ingredientIconContainer;
    Ref<Label> quantityLabel;
    Ref<SceneObject> eventIconContainer;
    Ref<Label> eventPointsLabel;
    Ref<Label> boostPointsLabel;
    Ref<SceneObject> confirmButton;
    Ref<SceneObject> cashConfirmButton;
    Ref<SceneObject> discardButton;
    Ref<BingoEventOrderEntry> orderEntry;
};

/// Pays the cash for the missing ingredients of an order; it always asks twice.
class BingoEventOrderConfirmButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void SetCost(int cash);

protected:
    bool ShouldDoubleConfirm() override { return true; }
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Ref<CostIcon> costIcon;
    Ptr<CashCostDescription> cashCostDescription;
};

class BingoEventOrderDiscardButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void SetCost(Ptr<CostDescription> cost);

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
    Ptr<CostDescription> skipCost;
};

/// Completes the cheapest triple bingo for cash.
class BingoEventAutoCompleteTripleBingoButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void SetEntry(BingoEventItem* item, BingoEventActivePanel* panel);
    void RefreshTripleBingoCosts();
    void CompleteConfirm(bool forCash);

protected:
    bool ShouldDoubleConfirm() override;
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override { CompleteConfirm(false); }

private:
    BingoLine TripleCells() const;

    Ref<CostIcon> costIcon;
    /// The button that tells what a triple bingo is, which has nothing to tell of while no triple bingo is for sale.
    Ref<SceneObject> infoButton;
    Ptr<CashCostDescription> cashCostDescription;
    Ptr<BingoEventItem> bingoEventItem;
    Ref<BingoEventActivePanel> panel;
};

/// Warns that the triple bingo also uses the ingredients the player has.
class BingoEventBoardCompleteInfoMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventBoardCompleteInfoMenu";

    static BingoEventBoardCompleteInfoMenu* Create(BingoEventActivePanel* panel);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;
    void OnContinueClick();

private:
    void Show(BingoEventActivePanel* panel);

    Template entryTemplate;
    Ref<LayoutGrid> grid;
    Ref<BingoEventActivePanel> bingoEventActivePanel;
};

/// One ingredient that the warning lists.
class BingoEventOrderItemAvailableEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void SetEntry(ItemDescription* item, int amount);

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> itemCountLabel;
};

/// The bonus that completing a line pays while the board's timer runs.
class BingoEventSpeedyBingoEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;
    void RefreshBoostPoints();
    SceneObject* IconContainer() const { return iconContainer; }

private:
    Ref<Label> timeLabel;
    Ref<Label> pointsLabel;
    Ref<Label> boostPointsLabel;
    Ref<SceneObject> iconContainer;
    int prevTimeLeft = -1;
    Ref<BingoEventActivePanel> bingoEventActivePanel;
};

/// The shown or hidden text of the boost points that a running boost adds to so many points.
void ShowBoostPoints(Label* label, const BingoEventItem* item, int points);
