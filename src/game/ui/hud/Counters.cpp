/*
 * Keeps the HUD's counters in step with the local player and decides when the voucher row may be
 * seen. Each counter sets its value once on start, then recomputes it when the player's events
 * report a change or an applied reward. The voucher panel works on two levels: it hides itself
 * until something earns it a place, and on late frames it switches its child row off while a menu
 * or a bubble overlaps it. What could overlap is gathered once per revision of the menus and only
 * measured in between.
 */
#include "game/ui/hud/Counters.h"

#include <algorithm>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/ui/hud/HudSlot.h"
#include "game/ui/hud/MakesWayForCorners.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/LoadingBar.h"
#include "game/ui/widgets/ValueLabel.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

/// What is pending can be spent already, and a counter must not go below zero meanwhile.
int LessPending(int amount, int pending) {
    // With 120 coins of which 50 are pending this gives 70; with 30 left and 50 pending it gives
    // 0, not -20.
    return std::max(amount - pending, 0);
}

}  // namespace

int CurrencyLabel::DisplayValue() const {
    return valueLabel ? valueLabel->DisplayValue() : 0;
}

void CurrencyLabel::OnStarted() {
    player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    valueLabel = Object()->GetOrAdd<ValueLabel>();
    // The first value is set without easing, so the counter does not run up to it. Refresh uses
    // the player and the label unchecked, so it may be subscribed only once both are set.
    valueLabel->SetValue(Value(*player));
    UpdatedEvent(*player).Subscribe(this, &CurrencyLabel::Refresh);
    // The amount already includes pending rewards, so applying one can raise the shown number
    // while the amount itself stays the same.
    player->LootRewardAppliedEvent.Subscribe(this, &CurrencyLabel::Refresh);
}

void CurrencyLabel::Refresh() {
    // A reward of another kind must not start the count anew.
    if (const int value = Value(*player); value != valueLabel->CurrentValue()) {
        valueLabel->SetValue(value, /*ease=*/true);
    }
}

int CoinsLabel::Value(LocalPlayer& player) const {
    return LessPending(player.Coins(), player.GetTotalValueFromPendingLootRewards<LootCoinReward>());
}

Event<>& CoinsLabel::UpdatedEvent(LocalPlayer& player) const {
    return player.CoinsUpdated;
}

int CashLabel::Value(LocalPlayer& player) const {
    return LessPending(player.Cash(), player.GetTotalValueFromPendingLootRewards<LootCashReward>());
}

Event<>& CashLabel::UpdatedEvent(LocalPlayer& player) const {
    return player.CashUpdated;
}

void ExpLabel::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Add("loadingBar", loadingBar);
}

void ExpLabel::OnStarted() {
    if (!label) {
        label = Object()->Get<Label>();
    }
    player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    player->ExpUpdated.Subscribe(this, &ExpLabel::Refresh);
    player->LevelUpdated.Subscribe(this, &ExpLabel::Refresh);
    player->LootRewardAppliedEvent.Subscribe(this, &ExpLabel::OnLootRewardApplied);
    Refresh();
}

void ExpLabel::SetOffset(int value) {
    offset = value;
    Refresh();
}

void ExpLabel::OnLootRewardApplied(LootReward* reward) {
    if (As<LootExpReward>(reward)) {
        Refresh();
    }
}

void ExpLabel::Refresh() {
    const Ptr<LevelDescription> level = player ? player->Level() : nullptr;
    if (!level) {
        return;
    }
    // A new level empties the bar at once, so that it then fills up to the new share instead of
    // running back from the old one. The first refresh comes through here too, as prevLevel starts
    // out null.
    if (level != prevLevel) {
        prevLevel = level;
        loadingBar->SetProgress(0);
    }
    // Taking the offset off the pending sum adds it to what is shown: 100 experience with 40
    // pending and an offset of 10 gives 100 - 30 = 70. If the level asks for 200, the bar goes to
    // 0.35.
    const int shown = LessPending(player->Exp(), player->GetTotalValueFromPendingLootRewards<LootExpReward>() - offset);
    // A level that asks for no experience gets an empty bar rather than a division by zero.
    const float progress = level->exp < 1 ? 0 : static_cast<float>(shown) / static_cast<float>(level->exp);
    loadingBar->SetProgress(Clamp01(progress), /*ease=*/true);
    label->SetText(std::to_string(level->level));
}

void VoucherLabel::DeclareFields(Fields& fields) {
    fields.Add("itemId", itemId);
}

void VoucherLabel::OnStarted() {
    player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    valueLabel = Object()->GetOrAdd<ValueLabel>();
    valueLabel->SetValue(Value());
    player->ItemAddedEvent.Subscribe(this, &VoucherLabel::OnItemChanged);
    player->ItemRemovedEvent.Subscribe(this, &VoucherLabel::OnItemChanged);
    player->LootRewardAppliedEvent.Subscribe(this, &VoucherLabel::OnLootRewardApplied);
}

int VoucherLabel::Value() const {
    return LessPending(player->GetItemCount(itemId), player->GetItemCountFromPendingLootRewards(itemId));
}

void VoucherLabel::OnItemChanged(Item::BaseItem* item, int /*count*/) {
    if (item->description->id == itemId) {
        valueLabel->SetValue(Value(), /*ease=*/true);
    }
}

void VoucherLabel::OnLootRewardApplied(LootReward* reward) {
    const auto* items = As<LootItemReward>(reward);
    // A reward of another kind or of another item leaves this count alone.
    if (items && items->itemDescription && items->itemDescription->id == itemId) {
        valueLabel->SetValue(Value(), /*ease=*/true);
    }
}

void VoucherPanel::OnCreated() {
    // Vouchers are spent in the player's own town; in a friend's the player's banner stands in their place.
    if (MainController::IsVisitingFriend()) {
        SetActive(false);
        return;
    }
    player = MainController::GetLocalPlayer();
    // This return and the next leave the panel as it stands and subscribe to nothing, as there is
    // no later event to wait for.
    if (!player || player->CountItemsWithDescriptionType<VoucherItemDescription>() > 0) {
        return;
    }
    const Item::BaseItem* truck = player->FindItem(ZarvoConstants::FOOD_TRUCK_BUILDING_ID);
    buildableBuildingComponent = truck ? truck->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
    if (buildableBuildingComponent && buildableBuildingComponent->IsBuildingUnpacked()) {
        return;
    }
    // From here the panel waits for the truck to be unpacked or a voucher to arrive, whichever
    // comes first. Without a truck only a voucher can bring it out.
    SetActive(false);
    if (buildableBuildingComponent) {
        buildableBuildingComponent->BuildingUnpackedEvent.Subscribe(this, &VoucherPanel::Reveal);
    }
    player->ItemAddedEvent.Subscribe(this, &VoucherPanel::OnItemAdded);
}

void VoucherPanel::OnLateFrame() {
    // This has to come before the reads below, because pointers gathered under an older revision
    // may no longer be valid.
    if (around.revision != UIController::CurrentRevision()) {
        LookAround();
    }
    if (!around.row || !around.widget) {
        return;
    }
    const Rect rect = around.widget->WorldRect();
    const bool covered = IsUnderAMenu(rect) || IsUnderANudge(rect);
    // The row is switched only when its state has to change. It is the child that is switched, not
    // this object, whose own state belongs to OnCreated and Reveal; the place is measured on this
    // object's widget.
    if (around.row->IsActiveSelf() == covered) {
        around.row->SetActive(!covered);
    }
}

void VoucherPanel::LookAround() {
    around = {.revision = UIController::CurrentRevision()};
    around.row = Object()->FindChild("Bubble");
    around.widget = Object()->Get<Widget>();
    if (!around.row || !around.widget) {
        return;
    }
    if (const UIController* controller = UIController::Instance()) {
        const MenuBase* own = Object()->GetInParents<MenuBase>();
        for (const MenuBase* menu : controller->ShownMenus()) {
            // If the panel itself stands in a shown menu, that menu is left out, or its own window
            // could keep the row hidden.
            if (menu == own) {
                continue;
            }
            // The window and what stands out of it: the cross at its corner, a title above it.
            const SceneObject* root = menu->Object();
            std::vector<const SceneObject*> parts = {root};
            for (const SceneObject* child : root->Children()) {
                parts.push_back(child);
            }
            for (const SceneObject* part : parts) {
                const Widget* shown = part->Get<Widget>();
                if (shown && part->IsActiveInScene()) {
                    around.windows.push_back(shown);
                }
            }
        }
    }
    if (const MakesWayForCorners* hud = Object()->GetInParents<MakesWayForCorners>()) {
        // The news that a button of another place gives beside itself, such as the quest button's "New quest!".
        const HudSlot* own = Object()->GetInParents<HudSlot>();
        for (const HudSlot* place : hud->Object()->GetAllInChildren<HudSlot>()) {
            // The panels of the row's own slot are left out, so that the row cannot be hidden by
            // its own contents.
            if (place != own) {
                const std::vector<Panel*> panels = place->Object()->GetAllInChildren<Panel>();
                around.nudges.insert(around.nudges.end(), panels.begin(), panels.end());
            }
        }
    }
}

bool VoucherPanel::IsUnderAMenu(const Rect& row) const {
    return std::ranges::any_of(around.windows, [&](const Widget* window) { return window->WorldRect().Overlaps(row); });
}

bool VoucherPanel::IsUnderANudge(const Rect& row) const {
    return std::ranges::any_of(around.nudges, [&](const Panel* panel) {
        // LookAround gathers the panels unfiltered, and this picks out those that escape their
        // clip at the time of measuring. A panel without bounds covers nothing.
        const std::optional<Rect> shown = panel->EscapesClip() ? WidgetBounds(*panel->Object()) : std::nullopt;
        return shown && shown->Overlaps(row);
    });
}

void VoucherPanel::OnItemAdded(Item::BaseItem* item, int /*count*/) {
    if (As<Item::VoucherItem>(item)) {
        Reveal();
    }
}

void VoucherPanel::Reveal() {
    // Both subscriptions end whichever of them fired, so a later voucher or unpacking does not
    // make the panel bounce again.
    player->ItemAddedEvent.Unsubscribe(this, &VoucherPanel::OnItemAdded);
    if (buildableBuildingComponent) {
        buildableBuildingComponent->BuildingUnpackedEvent.Unsubscribe(this, &VoucherPanel::Reveal);
    }
    SetActive(true);
    Utils::SceneObjectUtils::Bounce(Object());
}
