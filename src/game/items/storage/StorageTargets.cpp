/*
 * Connects storage ids to the HUD objects that ingredients fly to, and those objects to the local
 * player's storages. Find goes from an id to a target's singleton, while BindSlider is called by
 * each target as it is created. The thoughts menu's target works apart from the ids: it listens to
 * its storage only while enabled and passes changes on to its progress bar.
 */
#include "game/items/storage/StorageTargets.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/items/storage/StorageSlider.h"

namespace {

Item::IngredientStorage* FindLocalStorage(int storageId) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? Item::IngredientStorage::FindStorage(*player, storageId) : nullptr;
}

const Component* TargetOf(int storageId) {
    switch (storageId) {
        case ZarvoConstants::PRODUCT_STORAGE_ID:
            return ProductStorageTarget::Instance();
        case ZarvoConstants::EVENT_STORAGE_ID:
            return GuildStorageTarget::Instance();
        case ZarvoConstants::STICKER_STORAGE_ID:
            return StickerStorageTarget::Instance();
        // The raw storage's id lands here, and so does an id that has no case of its own.
        default:
            return RawIngredientStorageTarget::Instance();
    }
}

}  // namespace

SceneObject* StorageTargets::Find(int storageId) {
    const Component* target = TargetOf(storageId);
    return target ? target->Object() : nullptr;
}

// The object must carry a StorageSlider. Without a local player the slider gets null and skips its
// count. Once hidden, it is activated again by its own OnRewardletStart.
void StorageTargets::BindSlider(SceneObject& object, int storageId) {
    object.Get<StorageSlider>()->SetStorage(FindLocalStorage(storageId));
    object.SetActive(false);
}

void ThoughtsMenuStorageTarget::OnCreated() {
    ingredientStorageProgressBar = Object()->Get<IngredientStorageProgressBar>();
}

// Filled as the menu comes up and not a frame later, when it has been drawn once already with an empty count.
void ThoughtsMenuStorageTarget::OnEnabled() {
    Item::IngredientStorage* storage = ingredientStorageProgressBar->GetIngredientStorage();
    // A storage the bar already has is kept; the raw storage is just the fallback.
    storage = storage ? storage : FindLocalStorage(ZarvoConstants::RAW_STORAGE_ID);
    ingredientStorageProgressBar->SetIngredientStorage(storage);
    if (storage) {
        storage->UpgradeEvent.Subscribe(this, &ThoughtsMenuStorageTarget::OnUpgraded);
        storage->ItemCountUpdatedEvent.Subscribe(this, &ThoughtsMenuStorageTarget::OnCountUpdated);
    }
}

void ThoughtsMenuStorageTarget::OnDisabled() {
    // Unsubscribes from the storage the bar holds now, so the bar must keep the one OnEnabled
    // subscribed to.
    if (auto* storage = ingredientStorageProgressBar ? ingredientStorageProgressBar->GetIngredientStorage() : nullptr) {
        storage->UpgradeEvent.UnsubscribeAll(this);
        storage->ItemCountUpdatedEvent.UnsubscribeAll(this);
    }
}

void ThoughtsMenuStorageTarget::OnCountUpdated() {
    ingredientStorageProgressBar->RefreshCount(true);
}

void ThoughtsMenuStorageTarget::OnFlyIconComplete() {
    Utils::SceneObjectUtils::Bounce(Object());
}
