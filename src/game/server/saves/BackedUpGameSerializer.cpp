/*
 * Reads and writes a save through the Load and Store of a subclass, and falls back to backup
 * copies when the save gives no player. Writing touches the save alone; the backups are refreshed
 * on the next successful read. Reading therefore has a side effect on both storages.
 */
#include "game/server/saves/BackedUpGameSerializer.h"

#include "game/items/LocalPlayer.h"
#include "game/server/storage/DataStorage.h"

namespace {

std::vector<DataStorage*> BackupStorages(DataStorage& gameStorage, DataStorage& localStorage) {
    // The addresses are compared, so one storage passed in both roles is not handled twice.
    if (&gameStorage == &localStorage) {
        return {&gameStorage};
    }
    return {&gameStorage, &localStorage};
}

}  // namespace

BackedUpGameSerializer::BackedUpGameSerializer(std::string_view saveName, std::string_view backupName)
    : saveName(saveName), backupName(backupName) {}

void BackedUpGameSerializer::DeleteGameSave(DataStorage& gameStorage, DataStorage& localStorage) {
    gameStorage.Delete(saveName);
    for (DataStorage* storage : BackupStorages(gameStorage, localStorage)) {
        storage->Delete(backupName);
    }
}

void BackedUpGameSerializer::WriteGameSave(DataStorage& gameStorage, LocalPlayer& player, int globalVersion) {
    Store(gameStorage, saveName, GetGameSave(player, globalVersion));
}

Ptr<LocalPlayer> BackedUpGameSerializer::ReadSaveOrBackup(DataStorage& gameStorage, DataStorage& localStorage,
                                                          IDateTimeProvider* clock, const SaveReader& read) {
    const std::vector<DataStorage*> storages = BackupStorages(gameStorage, localStorage);
    // A missing save becomes empty text, which the reader has to answer with null.
    const std::string save = Load(gameStorage, saveName).value_or("");
    if (Ptr<LocalPlayer> player = read(save)) {
        // The backup is replaced after the save has given a player, so an unreadable save cannot
        // overwrite a good copy.
        for (DataStorage* storage : storages) {
            Store(*storage, backupName, save);
        }
        return player;
    }
    // The game storage's backup is tried before the local one. The main save stays as it is until
    // the next write.
    for (DataStorage* storage : storages) {
        if (Ptr<LocalPlayer> player = read(Load(*storage, backupName).value_or(""))) {
            return player;
        }
    }
    auto player = Make<LocalPlayer>(clock);
    player->ResetDefault();
    return player;
}
