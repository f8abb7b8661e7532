#pragma once

#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"

class BingoEventBoostItemDescription;
class BingoEventItem;
class Label;
class LayoutGrid;

/// One boost: its percentage, and what the player holds of it or what one costs.
class BingoEventBoostEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();

    void SetBingoEventBoostItemDescription(BingoEventItem* item, BingoEventBoostItemDescription* boost,
                                           bool showActionButton);
    /// The percentage and the icon, as the confirmation menu shows them too.
    static void SetIconsAndPercentage(const BingoEventBoostItemDescription& boost, Label* percentageLabel,
                                      SceneObject* iconContainer);

private:
    Ref<Label> percentageLabel;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> actionButton;
    Ref<Label> ownedLabel;
    Ref<SceneObject> useMarker;
    Ref<LayoutGrid> costsGrid;
    Template costIconTemplate;
    Ptr<BingoEventBoostItemDescription> bingoEventBoostItemDescription;
};

/// Uses a boost that the player holds, or buys one and uses it at once.
class BingoEventBoostConfirmationMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventBoostBuyConfirmationMenu";

    static BingoEventBoostConfirmationMenu* Create(BingoEventBoostItemDescription* boost);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;
    void UseBoost();

private:
    void SetBingoEventBoostItemDescription(BingoEventBoostItemDescription* boost);

    Ref<Label> titleLabel;
    Ref<Label> questionLabel;
    Ref<Label> percentageLabel;
    Ref<SceneObject> iconContainer;
    Ref<LayoutGrid> costsGrid;
    Template costIconTemplate;
    Ref<SceneObject> useConfirmButton;
    Ref<SceneObject> buyConfirmButton;
    Ptr<BingoEventBoostItemDescription> bingoEventBoostItemDescription;
};

class BingoEventBoostDoubleConfirmButton : public SpendDoubleConfirmButton {
public:
    Ptr<BingoEventBoostItemDescription> bingoEventBoostItemDescription;

protected:
    /// A boost that the player holds needs no paying.
    bool TryShowNotEnoughMenu() override;
    void OnSpendConfirm() override;
    Ptr<CostGroupDescription> GetCost() override;
};

/// Shows the running bingo event's icon.
class BingoEventBoostEventIconEntry : public MenuElement {
public:
    void OnStarted() override;
};
