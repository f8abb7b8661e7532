/*
 * Turns the player into JSON text and back, through the record that the player itself writes and
 * reads. The global version is shared state: writing and reading both set it before they hand over
 * to the player, and the record carries it in `version`. Load and Store keep the text as a single
 * line in a storage.
 */
#include "game/server/saves/JsonGameSerializer.h"

#include "game/items/LocalPlayer.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/saves/Serializer.h"
#include "game/server/storage/DataStorage.h"

#include <typeinfo>

JsonGameSerializer::JsonGameSerializer()
    : BackedUpGameSerializer(GAME_SAVE_DATA_STORAGE_KEY, GAME_SAVE_BACKUP_DATA_STORAGE_KEY) {}

std::string JsonGameSerializer::GetGameSave(LocalPlayer& player, int globalVersion) {
    GlobalSerializerVersionMapper::SetCurrentVersion(globalVersion);
    const Ptr<VersionedNode> record = As<VersionedNode>(player.WriteSaveData());
    record->version = globalVersion;
    return record->ToJSONString();
}

bool JsonGameSerializer::CopySerializableObject(Managed& from, Managed& to) {
    JsonSavable* source = As<JsonSavable>(&from);
    // On references typeid gives the actual class of the object, so a base and its subclass do not
    // match.
    if (!source || typeid(from) != typeid(to)) {
        return false;
    }
    // A source with nothing to save leaves the target unchanged, and the result is still true.
    if (const Ptr<Utils::JsonNode> record = source->WriteSaveData()) {
        As<JsonSavable>(&to)->ReadSaveData(*record);
    }
    return true;
}

Ptr<LocalPlayer> JsonGameSerializer::ReadGameSaveJson(const VersionedNode& record, IDateTimeProvider* clock) {
    auto player = Make<LocalPlayer>(clock);
    GlobalSerializerVersionMapper::SetCurrentVersion(record.version);
    player->ReadSaveData(record);
    return player;
}

Ptr<LocalPlayer> JsonGameSerializer::ReadGameSaveJson(std::string_view text, IDateTimeProvider* clock) {
    return text.empty() ? nullptr : ReadGameSaveJson(*Utils::JsonNode::Create<LocalPlayerNode>(text), clock);
}

Ptr<LocalPlayer> JsonGameSerializer::ReadStoredGameSave(DataStorage& gameStorage, DataStorage& localStorage,
                                                        IDateTimeProvider* clock) {
    return ReadSaveOrBackup(gameStorage, localStorage, clock,
                            [clock](const std::string& save) { return ReadGameSaveJson(save, clock); });
}

std::optional<std::string> JsonGameSerializer::Load(DataStorage& storage, std::string_view name) {
    const std::optional<DataStorage::Lines> lines = storage.ReadAllLines(name);
    // Only the first line counts. A file without lines reads as none, just like a missing one,
    // while an empty first line comes back as empty text.
    return lines && !lines->empty() ? std::optional(lines->front()) : std::nullopt;
}

void JsonGameSerializer::Store(DataStorage& storage, std::string_view name, const std::string& save) {
    storage.WriteAllLines(name, {save});
}
