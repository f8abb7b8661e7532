#pragma once

#include "game/server/saves/GameSerializer.h"

#include <functional>
#include <optional>
#include <string_view>

/// A serializer whose save has a backup: a copy of the last save that could be read, kept in both storages.
class BackedUpGameSerializer : public GameSerializer {
public:
    void DeleteGameSave(DataStorage& gameStorage, DataStorage& localStorage) override;
    void WriteGameSave(DataStorage& gameStorage, LocalPlayer& player, int globalVersion) override;

protected:
    /// Gives null for a save that holds no player.
    using SaveReader = std::function<Ptr<LocalPlayer>(const std::string& save)>;

    BackedUpGameSerializer(std::string_view saveName, std::string_view backupName);

    virtual std::optional<std::string> Load(DataStorage& storage, std::string_view name) = 0;
    virtual void Store(DataStorage& storage, std::string_view name, const std::string& save) = 0;

    /// The player of the save, or else of the first backup that has one, or else a new player.
    Ptr<LocalPlayer> ReadSaveOrBackup(DataStorage& gameStorage, DataStorage& localStorage, IDateTimeProvider* clock,
                                      const SaveReader& read);

private:
    std::string saveName;
    std::string backupName;
};
