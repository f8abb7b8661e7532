#pragma once

#include "game/server/saves/BackedUpGameSerializer.h"

class VersionedNode;

/// Keeps the save as the player's record, in one line of JSON. A subclass says where the record is read from.
class JsonGameSerializer : public BackedUpGameSerializer {
public:
    static constexpr std::string_view GAME_SAVE_DATA_STORAGE_KEY = "json_save";
    static constexpr std::string_view GAME_SAVE_BACKUP_DATA_STORAGE_KEY = "json_save_backup";

    std::string GetGameSave(LocalPlayer& player, int globalVersion) override;
    bool CopySerializableObject(Managed& from, Managed& to) override;

    /// Builds the player, and throws when the record cannot be read. The empty text gives null.
    static Ptr<LocalPlayer> ReadGameSaveJson(const VersionedNode& record, IDateTimeProvider* clock);
    static Ptr<LocalPlayer> ReadGameSaveJson(std::string_view text, IDateTimeProvider* clock);

protected:
    JsonGameSerializer();

    /// Falls back on the backups when the save is missing or empty, but throws when it is damaged.
    Ptr<LocalPlayer> ReadStoredGameSave(DataStorage& gameStorage, DataStorage& localStorage, IDateTimeProvider* clock);

    std::optional<std::string> Load(DataStorage& storage, std::string_view name) override;
    void Store(DataStorage& storage, std::string_view name, const std::string& save) override;
};
