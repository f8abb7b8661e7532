/*
 * Caches the player's record from the server's answers and passes each answer on through its own
 * event. Answers arrive by event only after OnUserManagerReady has subscribed. Lines and texts
 * skip the cache and go straight to the local storage.
 */
#include "game/server/storage/BrindlecupDataStorage.h"

#include "game/server/login/UserManager.h"
#include "game/server/records/ResponseNodes.h"

BrindlecupDataStorage::BrindlecupDataStorage(DataStorage& localStorage) : localDataStorage(&localStorage) {}

void BrindlecupDataStorage::OnUserManagerReady() {
    Event<InventoryResultNode*>& event = UserManager::Instance()->getItemsEvent;
    // Dropping the earlier subscription first keeps a repeated call from handling each answer
    // twice.
    event.Unsubscribe(this, &BrindlecupDataStorage::OnPullFromCloud);
    event.Subscribe(this, &BrindlecupDataStorage::OnPullFromCloud);
}

void BrindlecupDataStorage::OnPullFromCloud(InventoryResultNode* answer) {
    // A failed answer leaves the last good record in place.
    if (!answer->error) {
        cache = answer->result;
    }
    // Fired for failures too, and after the cache is set, so a listener that calls ReadNode
    // already sees the new record.
    cloudDataReadyEvent.Fire(answer);
}

void BrindlecupDataStorage::WriteAllBytes(std::string_view, std::string_view) {}

void BrindlecupDataStorage::WriteAllLines(std::string_view name, const Lines& lines) {
    localDataStorage->WriteAllLines(name, lines);
}

void BrindlecupDataStorage::WriteAllText(std::string_view name, std::string_view text) {
    localDataStorage->WriteAllText(name, text);
}

std::optional<DataStorage::Lines> BrindlecupDataStorage::ReadAllLines(std::string_view name) {
    return localDataStorage->ReadAllLines(name);
}

std::optional<std::string> BrindlecupDataStorage::ReadAllText(std::string_view name) {
    return localDataStorage->ReadAllText(name);
}

std::optional<std::string> BrindlecupDataStorage::ReadAllBytes(std::string_view) {
    return "";
}

void BrindlecupDataStorage::Delete(std::string_view name) {
    localDataStorage->Delete(name);
    cache = nullptr;
}
