/*
 * Declares the resident popup that lists granted rewards: a caller passes them to Show, and the
 * entries made from the template stay until the menu is disabled or shown again.
 */
#pragma once

#include <vector>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;
class LayoutGrid;
class LootReward;

/// Thanks the player, and shows what he has been given.
class PurchaseFinishedMenu : public MenuElement {
public:
    void Show(const std::vector<Ptr<LootReward>>& rewards);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Template entry;
    Ref<LayoutGrid> grid;
    Ref<Label> descriptionLabel;
};

namespace Menus {
inline constexpr Resident<PurchaseFinishedMenu> purchaseFinishedMenu{"PurchaseFinishedMenu"};
}
