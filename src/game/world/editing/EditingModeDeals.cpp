// The part of EditingMode that changes what the player owns, and journals it.

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/avatars/pets/menus/PetColorMenus.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/market/shop/ShopMenu.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/editing/menus/SellMenu.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

using Parameter = AnalyticsEventParameter;

int DisplayLayoutId() {
    return LayoutManager::Instance()->DisplayLayoutId();
}

// Shared by purchases, stashing and unstashing. The pet colour is read from the item as it is now,
// so a coat must be equipped before the event is made.
Ptr<ZarvoAnalyticsEvent> MakeDecorEvent(AnalyticsEventName name, const Item::BuildingItem& item) {
    const BuildingItemDescription* description = item.GetBuildingItemDescription();
    const auto event = Make<ZarvoAnalyticsEvent>(name, MainController::GetLocalPlayer());
    event->AddParam(Parameter::decorName, description->Name());
    event->AddParam(Parameter::decorCategory, EnumName(description->category));
    event->AddParam(Parameter::decorSubCategory, EnumName(description->subcategory));
    event->AddParam(Parameter::itemID, description->id);
    if (description->GetItemComponentDescription<FunctionalBuildingDescription>()) {
        event->AddParam(Parameter::functionalItemName, description->Name());
    }
    if (const auto* pet = item.FindComponent<PetHouseBuildingComponent>()) {
        if (const PetPartItemDescription* fur = pet->GetEquippedItem(ItemCategory::FurColor)) {
            event->AddParam(Parameter::petColor, fur->color.ToHex());
        }
    }
    return event;
}

Ptr<ZarvoAnalyticsEvent> MakePurchaseEvent(const Item::BuildingItem& item) {
    const BuildingItemDescription* description = item.GetBuildingItemDescription();
    // Workstations are reported under an event of their own that carries just the name. The decor
    // parameters and shop dates are for everything else.
    if (description->category == ItemCategory::Workstation) {
        const auto event =
            Make<ZarvoAnalyticsEvent>(AnalyticsEventName::purchaseWorkstation, MainController::GetLocalPlayer());
        event->AddParam(Parameter::workstationName, description->Name());
        return event;
    }
    const auto event = MakeDecorEvent(AnalyticsEventName::purchaseDecorItem, item);
    AnalyticsEventUtils::AddShopItemDateParams(*event, *description, NowUtc());
    return event;
}

/// Returns the event of the purchase, still to be sent.
Ptr<ZarvoAnalyticsEvent> PayFor(Item::BuildingItem& item, LocalPlayer& player) {
    // Without a cash cost the purchase event goes straight into PurchaseItem. Otherwise a separate
    // gem event goes in, and what was spent is copied from it into the purchase event.
    if (item.description->GetCashCost() < 1) {
        const auto purchase = MakePurchaseEvent(item);
        player.PurchaseItem(&item, purchase);
        return purchase;
    }
    GemSpendAnalyticsEvent spend(&player, GemSpendGameAction::BuyDecorItem, GemSpendType::Item,
                                 GemSpendGameFeature::Decoration);
    spend.AddParam(Parameter::decorName, item.description->Name());
    // Must come before the copying below, since the amounts spent are not set on the gem event
    // here.
    player.PurchaseItem(&item, &spend);
    const auto purchase = MakePurchaseEvent(item);
    for (const Parameter spent : {Parameter::spentCoins, Parameter::spentEarnedGems, Parameter::spentPurchasedGems}) {
        purchase->CopyNullCheckedParamFrom(spent, spend);
    }
    purchase->CopyProductsSpentFrom(spend);
    // The gem event is finished and goes out at once, while the purchase event is left to the
    // caller.
    spend.Send();
    return purchase;
}

LootRewards GrantPurchaseLoot(LocalPlayer& player) {
    const auto* loot = DescriptionDatabase::FindDescription<LootDescription>(ZarvoConstants::BUY_BUILDING_LOOT_ID);
    // If the database has no such loot, the rewards are empty and the purchase carries on without
    // them.
    const LootRewards rewards = loot ? loot->CreateLootRewards() : LootRewards();
    player.AddPendingLootRewards(rewards);
    return rewards;
}

bool CanPlaceAnotherFromStash(const BuildingItemDescription& description, LocalPlayer& player) {
    // Every pet is one of a kind.
    if (description.GetItemComponentDescription<PetHouseDescription>()) {
        return false;
    }
    // A functional building may lie in the stash at any level, so it is looked up by its first
    // level. The placing requirements are then those of the level found, not of the one just
    // placed.
    if (auto* functional = description.GetItemComponentDescription<FunctionalBuildingDescription>()) {
        const auto* stashed =
            As<BuildingItemDescription>(player.FindFunctionalItemLevelInStash(functional->GetFirstLevelDescription()));
        return stashed && Requirements::IsSatisfiedNullChecked(stashed->PlaceRequirements());
    }
    return player.IsItemInStash(description.id) &&
           Requirements::IsSatisfiedNullChecked(description.PlaceRequirements());
}

}  // namespace

bool EditingMode::TryPlaceEditBuilding() {
    if (!editBuilding) {
        return false;
    }
    // Comes before every branch, because the journal entries are written from the placement that
    // the item holds.
    editBuilding->CommitChanges();
    // Tested ahead of ownership, so a building from the stash never reaches the purchase below.
    if (isEditBuildingFromStash) {
        return TryPlaceStashedEditBuilding();
    }
    const Building* building = editBuilding->GetBuilding();
    if (!building->IsOwnedByPlayer(MainController::GetLocalPlayer())) {
        if (auto* pet = building->GetBuildingItem()->FindComponent<PetHouseBuildingComponent>()) {
            OfferPet(*pet);
            // False although nothing has failed: the edit stays open, and the purchase follows
            // when the player confirms it in the pet's menu.
            return false;
        }
        return TryPurchaseItem();
    }
    // Read before placing, which ends this edit or replaces it with the next copy.
    const bool isNew = editBuilding->isNewBuilding;
    // Another copy follows only after a new building, and only while the layout manager reports
    // one of its kind as stashed in this layout. A building that was picked up and moved always
    // ends the edit.
    const bool continuous = isNew && LayoutManager::Instance()->IsBuildingStashedInLayout(
                                         building->GetBuildingItemDescription(), DisplayLayoutId());
    PlaceMovedEditBuilding(continuous);
    OnPlacedEditBuilding(continuous, isNew);
    return true;
}

bool EditingMode::TryPurchaseItem() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Building, item and description are held in locals, because PlaceEditBuilding clears
    // editBuilding or points it at the next copy while they are still needed.
    const Building* building = editBuilding->GetBuilding();
    Item::BuildingItem* item = building->GetBuildingItem();
    const BuildingItemDescription* description = item->GetBuildingItemDescription();
    const bool isNew = editBuilding->isNewBuilding;
    // Checked before anything is journalled or charged. The floating building is removed, and the
    // player is led to a menu for the first cost that falls short.
    if (!player->CanAffordItem(description)) {
        RemoveEditBuilding();
        if (const CostGroupDescription* cost = description->Cost()) {
            cost->GotoFirstNotEnoughMenu(Menus::shopMenu->GetMenuBase());
        }
        return false;
    }

    // The journal entry below contains the loot from this task action. The purchase loot is
    // granted after that entry and joins the list just for the rewards shown at the building.
    LootRewards rewards = ReportTaskAction(*player, QuestTaskAction::PurchaseBuildingItem, {item});
    if (const auto* pet = item->FindComponent<PetHouseBuildingComponent>()) {
        ValidationManager::Instance()->BuyPet(item->GetPlacedBuilding(DisplayLayoutId()), pet->Name().value_or(""),
                                              pet->GetEquippedItemIds(), Loots::WriteLootsNode(rewards));
    } else {
        ValidationManager::Instance()->PurchaseBuilding(item->GetPlacedBuilding(DisplayLayoutId()), DisplayLayoutId(),
                                                        Loots::WriteLootsNode(rewards));
    }
    // The event is created along with the payment but held back until the rewards are out.
    const Ptr<ZarvoAnalyticsEvent> purchase = PayFor(*item, *player);
    std::ranges::copy(GrantPurchaseLoot(*player), std::back_inserter(rewards));
    Rewardlet::CreateFromRewards(rewards, building->Object(), false);
    purchase->Send();

    PlaceEditBuilding(description->continuousPlacement);
    // In a continuous placement the next copy may already be floating here. The local item still
    // refers to the one that was bought.
    GameEventManager::Instance()->NotifyBuildingItemPurchased(item);
    OnPlacedEditBuilding(description->continuousPlacement, isNew);
    return true;
}

void EditingMode::OfferPet(PetHouseBuildingComponent& pet) {
    // As the shop's cell hands it over: named at random, and in one of the coats that need no bond.
    if (!pet.Name()) {
        pet.RandomizeName(false);
    }
    if (!pet.GetEquippedItem(ItemCategory::FurColor)) {
        for (PetPartItemDescription* fur :
             pet.petHouseDescription->GetPetPartItemDescriptions(ItemCategory::FurColor)) {
            // Takes the first coat that the pet's bond level allows and that can be equipped. If
            // none qualifies, the pet is offered without one.
            if (fur->bondLevelRequired <= pet.BondLevel() && pet.TryEquipItem(fur)) {
                break;
            }
        }
    }
    // The purchase runs from the menu's callback, which drops the result, as TryPlaceEditBuilding
    // answers false for a pet being bought.
    PetPurchaseConfirmMenu::Create(&pet, nullptr, Bind(this, [this] { TryPurchaseItem(); }));
}

bool EditingMode::TryPlaceStashedEditBuilding() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    Item::BuildingItem* item = editBuilding->GetBuilding()->GetBuildingItem();
    const bool isNew = editBuilding->isNewBuilding;
    // Here the item really leaves the stash. If that fails, nothing has been journalled and the
    // edit is cancelled, which makes a new building vanish.
    if (!player->UnstashItem(item)) {
        CancelEditBuilding();
        return false;
    }
    ValidationManager::Instance()->UnstashBuildingItem(item->GetPlacedBuilding(DisplayLayoutId()), DisplayLayoutId());
    // Asked after the item has left the stash, so it is not counted again. With two alike, the
    // first placement finds one left and goes on; the second finds none and ends the edit.
    const bool continuous = CanPlaceAnotherFromStash(*item->GetBuildingItemDescription(), *player);
    MakeDecorEvent(AnalyticsEventName::unstashDecorItem, *item)->Send();
    PlaceEditBuilding(continuous);
    OnPlacedEditBuilding(continuous, isNew);
    return true;
}

void EditingMode::PlaceMovedEditBuilding(bool continuous) {
    const Item::BuildingItem* item = editBuilding->GetBuilding()->GetBuildingItem();
    // Expects the changes to be committed, as both callers do. The entry is written before
    // placing, while editBuilding still refers to this building.
    ValidationManager::Instance()->MoveItem(item->GetPlacedBuilding(DisplayLayoutId()), DisplayLayoutId());
    PlaceEditBuilding(continuous);
}

// Tells whether confirming would lead to an ordinary purchase. TryPlaceEditBuilding makes its own
// checks and does not rely on this answer.
bool EditingMode::ShouldPurchaseEditBuilding() const {
    // A pet house's own menu asks for its price.
    return editBuilding && editBuilding->GetBuildingItemDescription()->IsPurchasable() && !isEditBuildingFromStash &&
           !editBuilding->GetBuildingItemDescription()->GetItemComponentDescription<PetHouseDescription>() &&
           !editBuilding->GetBuilding()->IsOwnedByPlayer(MainController::GetLocalPlayer());
}

bool EditingMode::CanSellOrStashEditBuilding() const {
    // A new building can be placed or cancelled but not sold or stashed, and a set target rules
    // out both until the edit ends.
    if (!editBuilding || editBuilding->isNewBuilding || IsTargetPlacementActive()) {
        return false;
    }
    const BuildingItemDescription* description = editBuilding->GetBuildingItemDescription();
    // One of the two is enough. Whether it can be stashed depends on the active layout as well as
    // the displayed one, and these may differ.
    return description->IsSellable() ||
           description->IsStashable(LayoutManager::Instance()->ActiveLayoutId(), DisplayLayoutId());
}

void EditingMode::StartSellOrStashEditBuilding() {
    if (editBuilding && editBuilding->GetBuilding()->IsOwnedByPlayer(MainController::GetLocalPlayer())) {
        // Only opens the menu. The edit may have ended or changed by the time the player chooses,
        // so both callbacks first compare their item with the edited one.
        Menus::sellMenu->Show(editBuilding->GetBuilding()->GetBuildingItem(), Bind(this, &EditingMode::OnSellItem),
                              Bind(this, &EditingMode::OnStashItem), {});
    }
}

bool EditingMode::IsEditing(const Item::BuildingItem* item) const {
    // Compares the item itself, not its description, so another building of the same kind does not
    // match. Without an edit the answer is false.
    return editBuilding && editBuilding->GetBuilding()->GetBuildingItem() == item;
}

void EditingMode::OnSellItem(Item::BuildingItem* item) {
    if (!IsEditing(item)) {
        return;
    }
    MainController::GetLocalPlayer()->SellItem(item);
    // Removed, not cancelled: CancelEditBuilding would put a building that stood before back on
    // the map.
    RemoveEditBuilding();
    EditBuildingFinishedEvent.Fire(false);
}

void EditingMode::OnStashItem(Item::BuildingItem* item) {
    // If the item had no placement in this layout to give up, nothing is stashed or journalled and
    // the edit stays open.
    if (!IsEditing(item) || !item->RemoveLayout(DisplayLayoutId())) {
        return;
    }
    ValidationManager* journal = ValidationManager::Instance();
    // The item goes to the stash only when its last layout is gone. One placed in layouts 1 and 2
    // and taken out of 2 still stands in 1, so just its removal from 2 is journalled; taking it
    // out of 1 as well stashes it.
    if (!item->Layouts().empty()) {
        journal->RemoveFromLayout(item->Uid(), DisplayLayoutId());
    } else {
        MainController::GetLocalPlayer()->StashItem(item);
        // Items with state have a journal entry of their own kind, matching the separate lookup
        // that StartEditBuilding uses to find them in the stash.
        if (item->description->IsStateful()) {
            journal->StashStatefulItem(*item);
        } else {
            journal->StashItem(*item);
        }
    }
    // Sent in both cases, even when the item has merely left this layout and still stands in
    // another.
    MakeDecorEvent(AnalyticsEventName::stashDecorItem, *item)->Send();
    RemoveEditBuilding();
    EditBuildingFinishedEvent.Fire(false);
}
