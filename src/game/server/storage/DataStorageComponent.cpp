/*
 * Picks the game storage: the base class returns the local one itself, the subclass a new storage
 * around it.
 */
#include "game/server/storage/DataStorageComponent.h"

#include "game/server/storage/BrindlecupDataStorage.h"

Ptr<DataStorage> DataStorageComponent::CreatePlatformSpecificDataStorage(DataStorage& localStorage) {
    return &localStorage;
}

Ptr<DataStorage> BrindlecupDataStorageComponent::CreatePlatformSpecificDataStorage(DataStorage& localStorage) {
    return Make<BrindlecupDataStorage>(localStorage);
}
