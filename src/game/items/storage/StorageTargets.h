#pragma once

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/flying/FlyTargets.h"

class IngredientStorageProgressBar;

namespace Item {
class IngredientStorage;
}

namespace StorageTargets {

/// Where the ingredients of that storage fly to. Null without a HUD.
SceneObject* Find(int storageId);
/// Gives the object's StorageSlider that storage of the local player, and hides it until it is needed.
void BindSlider(SceneObject& object, int storageId);

}  // namespace StorageTargets

/// Makes the StorageSlider on its object the one of a storage.
template <class T, int StorageId>
class IngredientStorageTarget : public Utils::SingletonBehaviour<T> {
public:
    void OnCreated() override {
        this->RegisterInstance();
        StorageTargets::BindSlider(*this->Object(), StorageId);
    }
};

class RawIngredientStorageTarget
    : public IngredientStorageTarget<RawIngredientStorageTarget, ZarvoConstants::RAW_STORAGE_ID> {};
class ProductStorageTarget : public IngredientStorageTarget<ProductStorageTarget, ZarvoConstants::PRODUCT_STORAGE_ID> {
};
class GuildStorageTarget : public IngredientStorageTarget<GuildStorageTarget, ZarvoConstants::EVENT_STORAGE_ID> {};
class StickerStorageTarget : public IngredientStorageTarget<StickerStorageTarget, ZarvoConstants::STICKER_STORAGE_ID> {
};

/// Catches the harvest inside the thoughts menu, and fills the IngredientStorageProgressBar on its object.
class ThoughtsMenuStorageTarget : public FlyIconTarget {
public:
    void OnFlyIconComplete() override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnUpgraded(Item::IngredientStorage* /*storage*/) { OnCountUpdated(); }
    void OnCountUpdated();

    Ref<IngredientStorageProgressBar> ingredientStorageProgressBar;
};
