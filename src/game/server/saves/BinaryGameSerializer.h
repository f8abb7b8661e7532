#pragma once

#include "game/server/saves/BackedUpGameSerializer.h"

/// Keeps the save as a file of bytes. It is the serializer of a scene that chooses no other.
class BinaryGameSerializer : public BackedUpGameSerializer {
public:
    static constexpr std::string_view GAME_SAVE_DATA_STORAGE_KEY = "save";
    static constexpr std::string_view GAME_SAVE_BACKUP_DATA_STORAGE_KEY = "save_backup";

    BinaryGameSerializer();

    Ptr<LocalPlayer> ReadGameSave(DataStorage& gameStorage, bool isLocalPlayer, DataStorage& localStorage,
                                  IDateTimeProvider* clock) override;
    Ptr<LocalPlayer> ReadGameSave(const RawGameSave& save, bool isLocalPlayer, IDateTimeProvider* clock) override;
    std::string GetGameSave(LocalPlayer& player, int globalVersion) override;
    bool CopySerializableObject(Managed& from, Managed& to) override;

protected:
    std::optional<std::string> Load(DataStorage& storage, std::string_view name) override;
    void Store(DataStorage& storage, std::string_view name, const std::string& save) override;
};
