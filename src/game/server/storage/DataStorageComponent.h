#pragma once

#include "engine/scene/Component.h"

class DataStorage;

/// Sits on the application controller's object, and chooses the game storage. This one chooses the local storage.
class DataStorageComponent : public Component {
public:
    virtual Ptr<DataStorage> CreatePlatformSpecificDataStorage(DataStorage& localStorage);
};

/// Chooses the storage that holds the server's record of the player.
class BrindlecupDataStorageComponent : public DataStorageComponent {
public:
    Ptr<DataStorage> CreatePlatformSpecificDataStorage(DataStorage& localStorage) override;
};
