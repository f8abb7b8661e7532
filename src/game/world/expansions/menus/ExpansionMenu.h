#pragma once

#include <optional>
#include <string>

#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class ExpansionArea;
class Label;
class LayoutGrid;
class Sprite;
class Widget;

/// Buys the land of the ExpansionMenu around it, always on the second tap.
class ExpansionBuyButton : public DoubleConfirmButton {
public:
    void SetEnable(bool enable);
    void DeclareFields(Fields& fields) override;

private:
    bool ShouldDoubleConfirm() override { return true; }
    void OnConfirm() override;

    Ref<Sprite> bgSprite;
    std::string enableSpriteName = "green_button";
    std::string disableSpriteName = "grey_button";
};

/// Shows what a piece of land costs, and sells it.
class ExpansionMenu : public MenuElement {
public:
    void ShowExpansion(ExpansionArea& area);
    void BuyExpansion();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override { RemoveEntries(); }

private:
    void ShowLock();
    void CreateEntries();
    void RemoveEntries();
    void RefreshBuyButton();
    bool AreNonCoinCostsSatisfied() const;
    /// Leaves the band above the prices for an ingredient's tooltip only while one of them has one; a price in coins
    /// alone gives that room back, so the window closes up around it.
    void FitToolTipBand(bool needed);

    Template costEntry;
    Ref<Label> descriptionLabel;
    Ref<LayoutGrid> costEntryGrid;
    Ref<ExpansionBuyButton> buyButton;
    Ref<SceneObject> lockedButton;
    Ref<Label> lockedLabel;
    float toolTipBand = 0;
    /// The window's height and the prices' place as authored, with the band.
    std::optional<float> heightWithBand;
    Vec3 costsWithBand;

    Ref<ExpansionArea> expansionArea;
};

namespace Menus {
inline constexpr Resident<ExpansionMenu> expansionMenu{"ExpansionMenu"};
}
