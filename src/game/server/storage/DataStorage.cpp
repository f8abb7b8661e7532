/*
 * Creates the local storage, and gives that same object back as the default platform storage.
 */
#include "game/server/storage/DataStorage.h"

#include "game/server/storage/LocalDataStorage.h"

Ptr<DataStorage> DataStorage::CreateLocalDataStorage() {
    return Make<LocalDataStorage>();
}

Ptr<DataStorage> DataStorage::CreateDefaultPlatformSpecificDataStorage(DataStorage& localStorage) {
    return &localStorage;
}
