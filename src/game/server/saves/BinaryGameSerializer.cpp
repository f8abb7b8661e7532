/*
 * Turns a player into bytes and back: the global version, then the player, then the social
 * managers' records. The version is also set in GlobalSerializerVersionMapper, a shared state,
 * before any record is written or read. An unreadable save gives null, on which the inherited
 * ReadSaveOrBackup moves on to the backups. The records must be read in the order in which they
 * were written, because nothing in the data marks where one begins.
 */
#include "game/server/saves/BinaryGameSerializer.h"

#include "engine/base/Log.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/saves/SerializerUtils.h"
#include "game/server/storage/DataStorage.h"

#include <typeinfo>

namespace {

/// The default platform manager's record, then whether the social network's manager's record follows, and that.
void WriteSocialData(BinaryWriter& writer) {
    // Without a controller both managers count as absent, and the save still gets a complete
    // social part.
    const MainController* controller = MainController::Instance();
    SocialPlatformManager* manager = controller ? controller->GetSocialPlatformManager() : nullptr;
    if (manager) {
        manager->WriteSaveData(writer);
    } else {
        // What a manager without a user writes.
        SerializerUtils::WriteDummySerializerHeader(writer);
        writer.WriteString("");
        writer.WriteInt32(0);
    }
    SocialPlatformManager* socialNetwork = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    writer.WriteBool(socialNetwork != nullptr);
    if (socialNetwork) {
        socialNetwork->WriteSaveData(writer);
    }
}

// Mirrors WriteSocialData step by step, and hands the records to whichever managers exist now.
void ReadSocialData(BinaryReader& reader) {
    const MainController* controller = MainController::Instance();
    if (SocialPlatformManager* manager = controller ? controller->GetSocialPlatformManager() : nullptr) {
        manager->ReadSaveData(reader);
    } else {
        // The record is read and dropped, to bring the reader to the flag that follows it.
        SerializerUtils::ReadDummySerializerHeader(reader);
        reader.ReadString();
        reader.ReadInt32();
    }
    // Data that end after the first record are accepted. Without this check ReadBool would throw,
    // and the whole save would count as unreadable.
    if (reader.IsAtEnd()) {
        return;
    }
    SocialPlatformManager* socialNetwork = controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
    // The flag is read before the manager is tested, so its byte is consumed either way. With no
    // manager the record stays unread, which disturbs nothing because it is the last one.
    if (reader.ReadBool() && socialNetwork) {
        socialNetwork->ReadSaveData(reader);
    }
}

}  // namespace

BinaryGameSerializer::BinaryGameSerializer()
    : BackedUpGameSerializer(GAME_SAVE_DATA_STORAGE_KEY, GAME_SAVE_BACKUP_DATA_STORAGE_KEY) {}

Ptr<LocalPlayer> BinaryGameSerializer::ReadGameSave(DataStorage& gameStorage, bool isLocalPlayer,
                                                    DataStorage& localStorage, IDateTimeProvider* clock) {
    return ReadSaveOrBackup(gameStorage, localStorage, clock,
                            [&](const std::string& save) { return ReadGameSave(save, isLocalPlayer, clock); });
}

Ptr<LocalPlayer> BinaryGameSerializer::ReadGameSave(const RawGameSave& save, bool isLocalPlayer,
                                                    IDateTimeProvider* clock) {
    const auto* bytes = std::get_if<std::string>(&save);
    // A missing save arrives here as empty text, and gives null without a warning in the log.
    if (!bytes || bytes->empty()) {
        return nullptr;
    }
    try {
        BinaryReader reader(*bytes);
        // The version has to be taken off first, both to set it before the player is read and to
        // bring the reader to the player's data.
        GlobalSerializerVersionMapper::SetCurrentVersion(reader.ReadInt32());
        auto player = Make<LocalPlayer>(clock);
        player->ReadSaveData(reader);
        // For another player the social part is left unread, so it does not reach this device's
        // managers.
        if (isLocalPlayer) {
            ReadSocialData(reader);
        }
        return player;
    } catch (const std::exception& error) {
        Log::Warning("A game save cannot be read: {}", error.what());
        return nullptr;
    }
}

std::string BinaryGameSerializer::GetGameSave(LocalPlayer& player, int globalVersion) {
    // The mapper and the header get the same number, so that a reader sets the version under which
    // the records were written.
    GlobalSerializerVersionMapper::SetCurrentVersion(globalVersion);
    BinaryWriter writer;
    writer.WriteInt32(globalVersion);
    player.WriteSaveData(writer);
    WriteSocialData(writer);
    return writer.Bytes();
}

bool BinaryGameSerializer::CopySerializableObject(Managed& from, Managed& to) {
    Savable* source = As<Savable>(&from);
    // The exact classes must match, since the bytes name no class and a derived one may lay out
    // its data differently.
    if (!source || typeid(from) != typeid(to)) {
        return false;
    }
    // The bytes are read back at once and not kept, so one version serves both directions.
    GlobalSerializerVersionMapper::SetCurrentVersion(GlobalSerializerVersionMapper::kLatestGlobalVersion);
    BinaryWriter writer;
    source->WriteSaveData(writer);
    BinaryReader reader(writer.Bytes());
    As<Savable>(&to)->ReadSaveData(reader);
    return true;
}

std::optional<std::string> BinaryGameSerializer::Load(DataStorage& storage, std::string_view name) {
    return storage.ReadAllBytes(name);
}

void BinaryGameSerializer::Store(DataStorage& storage, std::string_view name, const std::string& save) {
    storage.WriteAllBytes(name, save);
}
