/*
 * Watches the player's products and queues the menus that announce mastery: one when the feature
 * unlocks, and one when a product reaches its next threshold. OnStarted subscribes to the
 * experience event of each product and, while mastery is locked, to a dispatcher for the unlock
 * requirements. OnDestroyed takes these subscriptions back.
 */
#include "game/production/products/ProductMasteryManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementEventDispatcher.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/production/products/MasteryGameActions.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/menus/ProductLevelMenus.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"

void ProductMasteryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("unlockRequirements", unlockRequirements);
}

ProductMasteryDescription* ProductMasteryManager::GetProductMasteryDescription() {
    return DescriptionDatabase::FindDescription<ProductMasteryDescription>(ZarvoConstants::PRODUCT_MASTERY_ID);
}

bool ProductMasteryManager::IsProductMasteryUnlocked() {
    const ProductMasteryDescription* mastery = GetProductMasteryDescription();
    // Game data without a mastery entry leaves the feature unlocked from the start.
    return !mastery || Requirements::IsSatisfiedNullChecked(mastery->unlockRequirements);
}

void ProductMasteryManager::OnStarted() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    for (const ProductItemDescription* product : DescriptionDatabase::FindDescriptions<ProductItemDescription>()) {
        // The items are kept so that OnDestroyed can unsubscribe from exactly the ones subscribed
        // to here.
        productItems.push_back(player->GetProductItem(product->id));
        productItems.back()->ExpUpdatedEvent.Subscribe(this, &ProductMasteryManager::OnExpUpdated);
    }
    if (IsProductMasteryUnlocked()) {
        return;
    }
    // Still being locked means that the description exists, so it is used without a test.
    // Requirements that can't be met any more get no dispatcher.
    if (const auto& requirements = GetProductMasteryDescription()->unlockRequirements;
        requirements->PossibleToSatisfy()) {
        unlockEventDispatcher = requirements->CreateEventDispatcher();
    }
    if (unlockEventDispatcher) {
        unlockEventDispatcher->RequirementSatisfyEvent.Subscribe(this, &ProductMasteryManager::OnUnlocked);
    }
}

// The events belong to the product items, so the handlers must be removed before this manager goes
// away.
void ProductMasteryManager::OnDestroyed() {
    for (ProductItem* productItem : productItems) {
        productItem->ExpUpdatedEvent.UnsubscribeAll(this);
    }
    StopWatchingUnlock();
    RemoveInstance();
}

void ProductMasteryManager::OnUnlocked() {
    // Stops watching first, so the unlock is announced only once.
    StopWatchingUnlock();
    GameActionQueue::Instance()->QueueAction(Make<ShowMenuGameActionDescription>(
        Menus::productMasteryUnlockMenu.Get(), GameActionPriority::MASTERY_UNLOCKED_MENU));
}

void ProductMasteryManager::OnExpUpdated(ProductItem* productItem) {
    const ProductLevelDescription* next = productItem->GetNextLevelDescription();
    // Equality is enough because SetExp stops at the threshold: a jump from 48 to 55 with a
    // threshold of 50 arrives here as 50. Loading fires no event, so a product saved at its
    // threshold isn't announced again by the load.
    if (next && productItem->Exp() == next->exp) {
        GameActionQueue::Instance()->QueueAction(Make<CreateProductLevelUnlockMenuGameActionDescription>(productItem));
    }
}

// Can be called repeatedly: the handle is cleared after Destroy, so shutting down after the unlock
// does nothing here.
void ProductMasteryManager::StopWatchingUnlock() {
    if (unlockEventDispatcher) {
        unlockEventDispatcher->Destroy();
        unlockEventDispatcher = nullptr;
    }
}
