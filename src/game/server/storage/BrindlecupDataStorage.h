#pragma once

#include "engine/base/Event.h"
#include "game/server/storage/DataStorage.h"

class InventoryResultNode;
class LocalPlayerNode;

/// The game storage: it holds the player's record as the server last sent it, in memory only. Lines and texts go to the
/// local storage, and bytes are dropped.
class BrindlecupDataStorage : public DataStorage {
public:
    explicit BrindlecupDataStorage(DataStorage& localStorage);

    /// Starts to listen for the answers to log-ins. Harmless to repeat.
    void OnUserManagerReady();
    void OnPullFromCloud(InventoryResultNode* answer);
    /// Null before the first successful log-in, and after any Delete.
    LocalPlayerNode* ReadNode() const { return cache; }

    void WriteAllBytes(std::string_view name, std::string_view bytes) override;
    void WriteAllLines(std::string_view name, const Lines& lines) override;
    void WriteAllText(std::string_view name, std::string_view text) override;
    std::optional<Lines> ReadAllLines(std::string_view name) override;
    std::optional<std::string> ReadAllText(std::string_view name) override;
    std::optional<std::string> ReadAllBytes(std::string_view name) override;
    void Delete(std::string_view name) override;

    Event<InventoryResultNode*> cloudDataReadyEvent;

private:
    Ptr<DataStorage> localDataStorage;
    Ptr<LocalPlayerNode> cache;
};
